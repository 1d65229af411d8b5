import { parseCompactCommand } from "../compaction/command";
import { runCompactCommand } from "../compaction/compactChat";
import { runAgentTurn } from "../session/agentTurn";
import type { ChatSession } from "../session/ChatSession";
import { hasContent } from "../session/Draft";
import { sendQuestion } from "../session/send";
import { isAgentMode } from "../session/state";

/** Sends what the composer holds, or runs it when it is a command. */
export function submitDraft(session: ChatSession): void {
  const { draft } = session;
  const command = parseCompactCommand(draft.state.text);
  if (command) runCompactCommand(session, command.instructions);
  else if (hasContent(draft.state) && !session.busy && draft.state.uploading === 0) {
    const send = isAgentMode(session.agent.state.on, session.state) ? runAgentTurn : sendQuestion;
    void send(session, draft.take());
  }
}
