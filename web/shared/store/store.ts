import { createStore, useExternalStore } from "@/shared/hooks";
import type { Chat, Me } from "@/shared/service";

export interface AppStore {
  me: Me | null;
  chats: Chat[];
  /**
   * Whether `chats` is a list that the service or the last run's cache gave, and what its latest refresh threw. Until
   * one is given, an empty `chats` says nothing of the user's chats.
   */
  chatList: { given: boolean; error: unknown };
  /** Null until the page has looked for a token. */
  authed: boolean | null;
}

export const NO_CHAT_LIST: AppStore["chatList"] = { given: false, error: null };

const store = createStore<AppStore>({ me: null, chats: [], chatList: NO_CHAT_LIST, authed: null });

export const getStore = store.get;

export const setStore = (change: Partial<AppStore>) => store.set({ ...store.get(), ...change });

/** The store changes rarely, so every reader renders on every change, and a selector may build a new value. */
export function useStore<Value>(select: (store: AppStore) => Value): Value {
  return select(useExternalStore(store));
}
