import { cacheGet, cacheSet } from "@/shared/cache";
import type { Message } from "@/shared/service";
import { getStore } from "./store";

const MAX_MESSAGES = 80;
const MAX_CHATS = 30;

/** The ids of the cached chats, the one written last first. */
const ORDER_KEY = "m_order";

const keyOf = (chatId: string) => `m_${chatId}`;

export const loadCachedMessages = async (chatId: string) => (await cacheGet<Message[]>(keyOf(chatId))) ?? null;

// Two chats reordering the list at once would lose one of them, and its entry would never be dropped.
let reordering = Promise.resolve();

/** A half-written answer is left out: shown from the cache, it would never finish. */
export async function cacheMessages(chatId: string, messages: readonly Message[]): Promise<void> {
  // An answer may end after its user has signed out, and must not refill the emptied cache.
  if (getStore().authed === false) return;
  await cacheSet(keyOf(chatId), messages.filter(({ status }) => status !== "streaming").slice(-MAX_MESSAGES));
  reordering = reordering.then(() => moveToFront(chatId));
  await reordering;
}

async function moveToFront(chatId: string): Promise<void> {
  const earlier = (await cacheGet<string[]>(ORDER_KEY)) ?? [];
  const order = [chatId, ...earlier.filter((id) => id !== chatId)];
  for (const id of order.slice(MAX_CHATS)) await cacheSet(keyOf(id), null);
  await cacheSet(ORDER_KEY, order.slice(0, MAX_CHATS));
}
