import { toast } from "@/shared/events";
import type { Message } from "@/shared/service";
import { loadCachedMessages, trackPendingIn } from "@/shared/store";
import { fetchChat } from "../api";
import type { ChatSession } from "./ChatSession";
import { metaOf, modelToContinue } from "./state";

/** Shows the cached copy of a chat, then the service's. */
export async function loadChat(session: ChatSession, chatId: string): Promise<void> {
  const isAwaited = () => session.host !== null && session.state.chatId === chatId;
  let shownIds = new Set<string>();

  // The user may ask before the chat is here: what that has added stays, after the stored messages.
  function show(stored: Message[]) {
    const added = session.messages.filter(({ id }) => !shownIds.has(id));
    const earlier = stored.filter(({ id }) => !added.some((message) => message.id === id));
    shownIds = new Set(earlier.map(({ id }) => id));
    session.messageStore.set([...earlier, ...added]);
  }

  void loadCachedMessages(chatId).then((cached) => {
    if (cached && isAwaited() && session.state.phase !== "ready") show(cached);
  });

  try {
    const chat = await fetchChat(chatId);
    if (!isAwaited()) return;
    show(chat.messages ?? []);
    trackPendingIn(session.messages);
    session.update({
      phase: "ready",
      loadError: null,
      meta: metaOf(chat),
      model: modelToContinue(chat.model_id, session.setup.code),
    });
    session.cache();
  } catch (error) {
    if (!isAwaited()) return;
    session.update({ phase: "failed", loadError: error });
    toast(error);
  }
}

/** Brings in the variants, versions and branches that a send has added. A failure leaves them as they are. */
export async function refreshChatMeta(session: ChatSession): Promise<void> {
  const { chatId } = session.state;
  const chat = chatId && (await fetchChat(chatId).catch(() => null));
  if (!chat || session.state.chatId !== chatId) return;
  const { alts, versions, branches } = metaOf(chat);
  session.updateMeta({ alts, versions, branches });
}
