import { useSyncExternalStore } from "react";

/** A value that outlives the components that show it. It is replaced, never changed in place. */
export interface ExternalStore<Value> {
  get: () => Value;
  set: (value: Value) => void;
  subscribe: (listener: () => void) => () => void;
}

export function createStore<Value>(initial: Value): ExternalStore<Value> {
  let current = initial;
  const listeners = new Set<() => void>();
  return {
    get: () => current,
    set(value) {
      current = value;
      for (const listener of listeners) listener();
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

export const useExternalStore = <Value>(store: ExternalStore<Value>): Value =>
  useSyncExternalStore(store.subscribe, store.get);
