import { invoke } from "./core";

/** A JSON file of keys and values in the application's data folder, shared by all windows. */
export interface KeyValueStore {
  get<Value>(key: string): Promise<Value | undefined>;
  set(key: string, value: unknown): Promise<unknown>;
  clear(): Promise<unknown>;
  save(): Promise<unknown>;
}

/** `autoSave` is how many milliseconds after the last change the file is written. */
export async function load(name: string, { autoSave }: { autoSave: number }): Promise<KeyValueStore> {
  await invoke("plugin:store|load", { name, autoSave });
  return {
    get: async <Value>(key: string) => (await invoke<{ value?: Value }>("plugin:store|get", { name, key })).value,
    set: (key, value) => invoke("plugin:store|set", { name, key, value }),
    clear: () => invoke("plugin:store|clear", { name }),
    save: () => invoke("plugin:store|save", { name }),
  };
}
