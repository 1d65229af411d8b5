import { cacheSet } from "@/shared/cache";
import { api, type Chat, currentToken, type FoundChat } from "@/shared/service";
import { getStore, NO_CHAT_LIST, setStore, useStore } from "./store";

const isChat = (chat: unknown): chat is FoundChat =>
  typeof chat === "object" &&
  chat !== null &&
  typeof (chat as Chat).id === "string" &&
  typeof (chat as Chat).title === "string";

// A list in any other form is rubbish: it would break the screens that show it, and stay in the cache.
async function fetchChats(query = "", signal?: AbortSignal): Promise<FoundChat[]> {
  const { chats } = await api<{ chats?: unknown }>(`/api/chats${query}`, { signal });
  if (Array.isArray(chats) && chats.every(isChat)) return chats;
  throw new Error("the chat list came in a form that cannot be read");
}

/** Every change of the list goes through here, which keeps the cache in step. */
export function updateChats(change: (chats: Chat[]) => Chat[]): void {
  const chats = change(getStore().chats);
  setStore({ chats });
  void cacheSet("chats", chats);
}

/** Empties the list, which is then unknown until the service gives it again. */
export function forgetChats(): void {
  setStore({ chats: [], chatList: NO_CHAT_LIST });
}

let lastAsked = 0;
let lastShown = 0;

/** A failure leaves the list as it is, and is told by `useChatList`. Never rejects. */
export async function refreshChats(): Promise<void> {
  const token = currentToken();
  const request = ++lastAsked;
  const outcome = await fetchChats().then(
    (chats) => ({ chats }),
    (error: unknown) => ({ error }),
  );
  // A reply that outlives its session would bring that user's chats back; an overtaken one would lose the newest.
  if (token !== currentToken() || request < lastShown) return;
  if ("chats" in outcome) {
    lastShown = request;
    updateChats(() => outcome.chats);
    setStore({ chatList: { given: true, error: null } });
  } else if (request === lastAsked) {
    setStore({ chatList: { ...getStore().chatList, error: outcome.error } });
  }
}

/**
 * The chat list as a screen shows what it loads: undefined while nobody knows it yet, neither the service nor the
 * cache of an earlier run; the failure of the last refresh; and the refresh itself.
 */
export function useChatList(): { data: Chat[] | undefined; error: unknown; reload: () => Promise<void> } {
  const chats = useStore((store) => store.chats);
  const { given, error } = useStore((store) => store.chatList);
  return { data: given || chats.length > 0 ? chats : undefined, error, reload: refreshChats };
}

/** Chats whose title or messages hold the query. Rejects when the service does not answer with a list. */
export const searchChats = (query: string, signal?: AbortSignal) =>
  fetchChats(`?q=${encodeURIComponent(query)}`, signal);
