export { cacheCompareAndSet, cacheGet, cacheSet, clearLocalData } from "./cache";
