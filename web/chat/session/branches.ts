import { toast } from "@/shared/events";
import { postFork } from "../api";
import { queueFocusHit } from "../focus/focusHit";
import type { ChatSession } from "./ChatSession";
import { refreshChatMeta } from "./load";
import { sendQuestion } from "./send";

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
  session.updateMessages((messages) => messages.slice(0, place));
  session.update({ chatId: branch.chatId, editingId: null });
  session.updateMeta({ share: null });
  await sendQuestion(session, { text, models: [session.state.model], attachments: branch.attachments });
  session.host?.onCreated(branch.chatId);
  await refreshChatMeta(session);
}

export function openQuestionVersion(session: ChatSession, questionId: string, wanted: number): void {
  const versions = session.state.meta.versions[questionId];
  const chatId = versions?.chats[wanted - 1];
  if (!chatId || session.busy) return;
  const messageId = versions.msgs?.[wanted - 1];
  if (messageId) queueFocusHit(chatId, messageId, "");
  if (chatId !== session.state.chatId) session.host?.onOpen(chatId);
}
