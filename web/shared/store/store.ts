import { createStore, useExternalStore } from "@/shared/hooks";
import type { Chat, Me } from "@/shared/service";

export interface AppStore {
  me: Me | null;
  chats: Chat[];
  /** Null until the page has looked for a token. */
  authed: boolean | null;
}

const store = createStore<AppStore>({ me: null, chats: [], authed: null });

export const getStore = store.get;

export const setStore = (change: Partial<AppStore>) => store.set({ ...store.get(), ...change });

/** The store changes rarely, so every reader renders on every change, and a selector may build a new value. */
export function useStore<Value>(select: (store: AppStore) => Value): Value {
  return select(useExternalStore(store));
}
