// JSON values that outlive a restart. The service holds the originals, so a cache that fails is merely empty.
import { isApp } from "@/shared/env";
import { store } from "@/shared/native";

const AUTO_SAVE_MS = 800;
const BROWSER_PREFIX = "c_";

/** What the code workspace and the site builder keep in local storage for the signed-in user. */
const USER_KEYS = /^(qorn_(disk|root|drafts)_|qorn_ide_chat$|qorn-sb-layout$)/;
/** The code workspace's edits that were never sent or saved. */
const DRAFT_KEYS = /^qorn_drafts_/;

function removeLocalKeys(matches: (key: string) => boolean): void {
  for (const key of Object.keys(localStorage).filter(matches)) localStorage.removeItem(key);
}

const browserCache: store.KeyValueStore = {
  async get(key) {
    const text = localStorage.getItem(BROWSER_PREFIX + key);
    return text === null ? undefined : JSON.parse(text);
  },
  set: async (key, value) => localStorage.setItem(BROWSER_PREFIX + key, JSON.stringify(value)),
  async compareAndSet(key, expected, value) {
    if ((localStorage.getItem(BROWSER_PREFIX + key) ?? "null") !== JSON.stringify(expected ?? null)) return false;
    localStorage.setItem(BROWSER_PREFIX + key, JSON.stringify(value));
    return true;
  },
  clear: async () => removeLocalKeys((key) => key.startsWith(BROWSER_PREFIX)),
  save: async () => {},
};

let opened: store.KeyValueStore | undefined;

function open(): store.KeyValueStore {
  opened ??= isApp ? store.load("cache.json", { autoSave: AUTO_SAVE_MS }) : browserCache;
  return opened;
}

/** Null is an entry that was dropped. */
export function cacheGet<Value>(key: string): Promise<Value | null | undefined> {
  return open()
    .get<Value | null>(key)
    .catch(() => undefined);
}

export async function cacheSet(key: string, value: unknown): Promise<void> {
  await open()
    .set(key, value)
    .catch(() => {});
}

/**
 * For a value that every window changes: written only while it is still `expected`, the value that the caller read (an
 * absent entry counts as null). False when another window wrote first; null when the cache fails.
 */
export function cacheCompareAndSet(key: string, expected: unknown, value: unknown): Promise<boolean | null> {
  return open()
    .compareAndSet(key, expected, value)
    .catch(() => null);
}

/**
 * Forgets all that belongs to the user. The token and the preferences stay, and with `keepDrafts` what the user has
 * written and not yet sent or saved: a session that ended is no reason to lose it.
 */
export async function clearLocalData({ keepDrafts = false } = {}): Promise<void> {
  removeLocalKeys((key) => USER_KEYS.test(key) && !(keepDrafts && DRAFT_KEYS.test(key)));
  const cache = open();
  await cache.clear();
  await cache.save();
}

export const forgetDrafts = () => removeLocalKeys((key) => DRAFT_KEYS.test(key));
