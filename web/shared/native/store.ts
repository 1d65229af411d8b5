import { invoke } from "./core";

/** A JSON file of keys and values in the application's data folder, shared by all windows. */
export interface KeyValueStore {
  get<Value>(key: string): Promise<Value | undefined>;
  set(key: string, value: unknown): Promise<unknown>;
  /** Writes only while the key still holds `expected`, an absent key counting as null; true when it wrote. */
  compareAndSet(key: string, expected: unknown, value: unknown): Promise<boolean>;
  clear(): Promise<unknown>;
  save(): Promise<unknown>;
}

/**
 * `autoSave` is how many milliseconds after the last change the file is written. The store can be used at once: the
 * native side takes calls in the order they are sent, so a call finds the store loaded without waiting for the
 * answer to the load; a failed load fails every call with its own error.
 */
export function load(name: string, { autoSave }: { autoSave: number }): KeyValueStore {
  const loaded = invoke("plugin:store|load", { name, autoSave });
  // Nothing may be left unhandled when no call follows.
  loaded.catch(() => {});
  const afterLoad = async <Reply>(command: string, args: object) =>
    (await Promise.all([loaded, invoke<Reply>(command, { name, ...args })]))[1];
  return {
    get: async <Value>(key: string) => (await afterLoad<{ value?: Value }>("plugin:store|get", { key })).value,
    set: (key, value) => afterLoad("plugin:store|set", { key, value }),
    compareAndSet: (key, expected, value) =>
      afterLoad<boolean>("plugin:store|compare_and_set", { key, expected: expected ?? null, value }),
    clear: () => afterLoad("plugin:store|clear", {}),
    save: () => afterLoad("plugin:store|save", {}),
  };
}
