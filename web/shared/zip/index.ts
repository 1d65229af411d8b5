export { makeZip } from "./makeZip";
