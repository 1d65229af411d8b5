import { cacheSet } from "@/shared/cache";
import { api, type Chat, currentToken, type FoundChat } from "@/shared/service";
import { getStore, setStore, useStore } from "./store";

const isChat = (chat: unknown): chat is FoundChat =>
  typeof chat === "object" &&
  chat !== null &&
  typeof (chat as Chat).id === "string" &&
  typeof (chat as Chat).title === "string";

// A list in any other form is rubbish: it would break the screens that show it, and stay in the cache.
async function fetchChats(query = ""): Promise<FoundChat[]> {
  const { chats } = await api<{ chats?: unknown }>(`/api/chats${query}`);
  if (Array.isArray(chats) && chats.every(isChat)) return chats;
  throw new Error("a chat list in another form");
}

/** Every change of the list goes through here, which keeps the cache in step. */
export function updateChats(change: (chats: Chat[]) => Chat[]): void {
  const chats = change(getStore().chats);
  setStore({ chats });
  void cacheSet("chats", chats);
}

let lastAsked = 0;
let lastShown = 0;

/** A failure leaves the list as it is, and is kept beside it. Never rejects. */
export async function refreshChats(): Promise<void> {
  const token = currentToken();
  const request = ++lastAsked;
  const outcome = await fetchChats().then(
    (chats) => ({ chats }),
    (error: unknown) => ({ error }),
  );
  // A reply that outlives its session would bring that user's chats back; an overtaken one would lose the newest.
  if (token !== currentToken() || request < lastShown) return;
  lastShown = request;
  if ("error" in outcome) return setStore({ chatList: { ...getStore().chatList, error: outcome.error } });
  setStore({ chatList: { given: true, error: null } });
  updateChats(() => outcome.chats);
}

/** The chat list as a load: no data until a list has been given, and the failure of its latest refresh. */
export function useChatList(): { data: Chat[] | undefined; error: unknown; reload: () => Promise<void> } {
  const { chats, chatList } = useStore((store) => store);
  return { data: chatList.given ? chats : undefined, error: chatList.error, reload: refreshChats };
}

/** A failure finds nothing. */
export const searchChats = (query: string) => fetchChats(`?q=${encodeURIComponent(query)}`).catch(() => []);
