import { toast } from "@/shared/events";
import type { Message } from "@/shared/service";
import { fetchChat, postFork } from "../api";
import { queueFocusHit } from "../focus/focusHit";
import type { ChatSession } from "./ChatSession";
import { sendQuestion } from "./send";
import { metaOf } from "./state";

/** The view is busy meanwhile: a question sent now would go to the chat that is about to be left. */
async function fork(session: ChatSession, chatId: string, questionId: string) {
  const abort = new AbortController();
  session.update({ turn: { stop: () => abort.abort() } });
  try {
    return await postFork(chatId, questionId, abort.signal);
  } catch (error) {
    if (!abort.signal.aborted) toast(error);
    return null;
  } finally {
    session.update({ turn: null });
  }
}

/** Asks the changed question in a new branch. The earlier chat stays as it is. */
export async function editQuestion(session: ChatSession, questionId: string, newText: string): Promise<void> {
  const { chatId } = session.state;
  const text = newText.trim();
  if (!chatId || !text || session.busy) return;
  const branch = await fork(session, chatId, questionId);
  if (!branch) return;

  const place = session.messages.findIndex(({ id }) => id === questionId);
  const earlier = session.messages.slice(0, Math.max(place, 0));
  session.updateMessages(() => earlier);
  session.update({ chatId: branch.chatId, editingId: null });
  session.updateMeta({ share: null });
  await sendQuestion(session, { text, models: [session.state.model], attachments: branch.attachments });
  session.host?.onCreated(branch.chatId);
  await showBranch(session, earlier);
}

/**
 * The branch holds copies of the earlier messages under ids of its own: answering one of them again, or editing it,
 * must name the copy, not a message of the chat that was left. So the copies take their places, unless they differ.
 */
async function showBranch(session: ChatSession, earlier: readonly Message[]): Promise<void> {
  const { chatId } = session.state;
  const chat = chatId && (await fetchChat(chatId).catch(() => null));
  if (!chat || session.state.chatId !== chatId) return;
  const copies = chat.messages?.slice(0, earlier.length) ?? [];
  const isCopy = (copy: Message | undefined, message: Message) =>
    copy?.role === message.role && copy.content === message.content;
  if (copies.length === earlier.length && earlier.every((message, at) => isCopy(copies[at], message))) {
    const left = new Set(earlier.map(({ id }) => id));
    session.updateMessages((messages) => [...copies, ...messages.filter(({ id }) => !left.has(id))]);
    // A cut answer that is still being resumed is cached when it ends.
    if (!session.messages.some(({ status }) => status === "streaming")) session.cache();
  }
  const { alts, versions, branches } = metaOf(chat);
  session.updateMeta({ alts, versions, branches });
}

export function openQuestionVersion(session: ChatSession, questionId: string, wanted: number): void {
  const versions = session.state.meta.versions[questionId];
  const chatId = versions?.chats[wanted - 1];
  if (!chatId || session.busy) return;
  const messageId = versions.msgs?.[wanted - 1];
  if (messageId) queueFocusHit(chatId, messageId, "");
  if (chatId !== session.state.chatId) session.host?.onOpen(chatId);
}
