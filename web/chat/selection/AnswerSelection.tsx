import { toast } from "@/shared/events";
import { useAgentMode, useChat, useSession } from "../session/context";
import { sendQuestion } from "../session/send";
import { isBusy } from "../session/state";
import { SelectionMenu } from "./SelectionMenu";

const FOCUS_DELAY_MS = 30;

/** The selection menu over the answers of this chat. */
export function AnswerSelection() {
  const session = useSession();
  const busy = useChat(isBusy);
  const agentMode = useAgentMode();

  function putInComposer(quote: string) {
    const { text } = session.draft.state;
    session.draft.fill(`${quote}\n\n${text.trim() ? text : ""}`, FOCUS_DELAY_MS);
  }

  return (
    <SelectionMenu
      scope=".a-msg .md"
      busy={busy || agentMode}
      onQuote={putInComposer}
      onAsk={(text) => sendQuestion(session, { text })}
      say={toast}
    />
  );
}
