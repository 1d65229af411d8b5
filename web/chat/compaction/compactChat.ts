import { toast } from "@/shared/events";
import { refreshMe } from "@/shared/store";
import { postCompact } from "../api";
import type { ChatSession } from "../session/ChatSession";
import { isCompactMessage } from "../session/messages";

/** Has the service sum the conversation up; from then on the model sees the summary in its place. */
async function compactChat(session: ChatSession, instructions?: string): Promise<void> {
  const { chatId } = session.state;
  if (!chatId || session.messages.every(isCompactMessage)) {
    return toast("Сжимать пока нечего - сначала поговорите с моделью");
  }
  session.sticksToBottom = true;
  session.update({ compacting: true });
  try {
    const { message } = await postCompact(chatId, instructions);
    // An edited question may have moved the view to a new branch meanwhile, and the summary is not of that one.
    if (session.state.chatId === chatId) {
      session.updateMessages((messages) => [...messages, message]);
      session.cache();
    }
    void refreshMe();
  } catch (error) {
    toast(error);
  } finally {
    session.update({ compacting: false });
  }
}

/** A command that cannot run yet stays in the composer, with its instructions. */
export function runCompactCommand(session: ChatSession, instructions = ""): void {
  if (session.busy || session.state.compacting) return;
  session.draft.update({ text: "" });
  void compactChat(session, instructions || undefined);
}
