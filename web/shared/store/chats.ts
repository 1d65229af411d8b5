import { cacheSet } from "@/shared/cache";
import { api, type Chat, currentToken, type FoundChat } from "@/shared/service";
import { getStore, setStore } from "./store";

const isChat = (chat: unknown): chat is FoundChat =>
  typeof chat === "object" &&
  chat !== null &&
  typeof (chat as Chat).id === "string" &&
  typeof (chat as Chat).title === "string";

// A list in any other form is rubbish: it would break the screens that show it, and stay in the cache.
const fetchChats = (query = "") =>
  api<{ chats?: unknown }>(`/api/chats${query}`).then(
    ({ chats }) => (Array.isArray(chats) && chats.every(isChat) ? chats : undefined),
    () => undefined,
  );

/** Every change of the list goes through here, which keeps the cache in step. */
export function updateChats(change: (chats: Chat[]) => Chat[]): void {
  const chats = change(getStore().chats);
  setStore({ chats });
  void cacheSet("chats", chats);
}

let lastAsked = 0;
let lastShown = 0;

/** A failure leaves the list as it is. */
export async function refreshChats(): Promise<void> {
  const token = currentToken();
  const request = ++lastAsked;
  const chats = await fetchChats();
  // A reply that outlives its session would bring that user's chats back; an overtaken one would lose the newest.
  if (!chats || token !== currentToken() || request < lastShown) return;
  lastShown = request;
  updateChats(() => chats);
}

/** A failure finds nothing. */
export const searchChats = async (query: string) => (await fetchChats(`?q=${encodeURIComponent(query)}`)) ?? [];
