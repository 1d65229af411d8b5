import { cacheCompareAndSet, cacheGet, cacheSet } from "@/shared/cache";
import type { Message } from "@/shared/service";
import { getStore } from "./store";

const MAX_MESSAGES = 80;
const MAX_CHATS = 30;

/** The ids of the cached chats, the one written last first. */
const ORDER_KEY = "m_order";

const keyOf = (chatId: string) => `m_${chatId}`;

export const loadCachedMessages = async (chatId: string) => (await cacheGet<Message[]>(keyOf(chatId))) ?? null;

/** A half-written answer is left out: shown from the cache, it would never finish. */
export async function cacheMessages(chatId: string, messages: readonly Message[]): Promise<void> {
  // An answer may end after its user has signed out, and must not refill the emptied cache.
  if (getStore().authed === false) return;
  await cacheSet(keyOf(chatId), messages.filter(({ status }) => status !== "streaming").slice(-MAX_MESSAGES));
  await moveToFront(chatId);
}

/**
 * All windows write one order, each in several calls. It is replaced only while it is still the one read here: else a
 * chat that another window put in meanwhile would be lost from it, and that chat's entry would never be dropped.
 */
async function moveToFront(chatId: string): Promise<void> {
  for (;;) {
    const earlier = (await cacheGet<unknown>(ORDER_KEY)) ?? null;
    const ids = Array.isArray(earlier) ? earlier.filter((id) => id !== chatId) : [];
    const order = [chatId, ...ids];
    const written = await cacheCompareAndSet(ORDER_KEY, earlier, order.slice(0, MAX_CHATS));
    if (written === null) return;
    if (!written) continue;
    // The one window whose order left a chat out drops its entry.
    for (const id of order.slice(MAX_CHATS)) await cacheSet(keyOf(id), null);
    return;
  }
}
