import { parseCompactCommand } from "../compaction/command";
import { runCompactCommand } from "../compaction/compactChat";
import type { ChatSession } from "../session/ChatSession";
import { hasContent } from "../session/Draft";
import { sendQuestion } from "../session/send";

/** Sends what the composer holds, or runs it when it is a command. */
export function submitDraft(session: ChatSession): void {
  const { draft } = session;
  const command = parseCompactCommand(draft.state.text);
  if (command) runCompactCommand(session, command.instructions);
  else if (hasContent(draft.state) && !session.busy && draft.state.uploading === 0) {
    void sendQuestion(session, draft.take());
  }
}
