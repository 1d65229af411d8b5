export { cacheCompareAndSet, cacheGet, cacheSet, clearLocalData, forgetDrafts } from "./cache";
