export { OnScreenVideo, releaseDecoder } from "./OnScreenVideo";
