import { useSyncExternalStore } from "react";
import type { Chat, Me } from "@/shared/service";

export interface AppStore {
  me: Me | null;
  chats: Chat[];
  /** Null until the page has looked for a token. */
  authed: boolean | null;
}

let store: AppStore = { me: null, chats: [], authed: null };
const subscribers = new Set<() => void>();

export const getStore = () => store;

export function setStore(change: Partial<AppStore>): void {
  store = { ...store, ...change };
  for (const notify of subscribers) notify();
}

function subscribe(notify: () => void) {
  subscribers.add(notify);
  return () => subscribers.delete(notify);
}

/** The store changes rarely, so every reader renders on every change, and a selector may build a new value. */
export function useStore<Value>(select: (store: AppStore) => Value): Value {
  return select(useSyncExternalStore(subscribe, getStore));
}
