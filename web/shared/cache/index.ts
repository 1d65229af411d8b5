export { cacheGet, cacheSet, clearLocalData } from "./cache";
