// What many screens need at once: the account, the chat list, recent messages and running generations.
export { loadCachedStore, refreshMe, resetStore } from "./account";
export { applyStreamEvent } from "./applyStreamEvent";
export { refreshChats, searchChats, updateChats, useChatList } from "./chats";
export { EventBatch, FLUSH_MS } from "./EventBatch";
export { greeting } from "./greeting";
export { cacheMessages, loadCachedMessages } from "./messageCache";
export { isStored, patched, temporaryQuestion, without } from "./messages";
export {
  clearPending,
  pendingCount,
  trackPending,
  trackPendingIn,
} from "./pending";
export { relayPending, startPendingPoller } from "./poller";
export { getStore, setStore, useStore } from "./store";
export { applyTheme, storedTheme, THEME_KEY, type Theme } from "./theme";
