import { AgentEconomyHint, useAgentFiles } from "@/agent";
import type { Message } from "@/shared/service";
import { agentModelFor } from "../session/agentTurn";
import { useAgentState, useChat, useMessages, useSession } from "../session/context";
import { isBusy } from "../session/state";

const revisionOf = (messages: Message[]) =>
  `${messages.length} ${messages.flatMap(({ role, attachments }) => (role === "user" ? attachments : [])).length}`;

/** What the service has to say about a task before it is sent: of the model, and of the chat's files. */
export function AgentNotes() {
  const { agent } = useSession();
  const model = useChat((state) => agentModelFor(state.model));
  const chatId = useChat((state) => state.chatId);
  const busy = useChat(isBusy);
  const hint = useAgentState(({ hints }) => hints[model]);
  const economy = useAgentState((state) => state.economy);
  const revision = useMessages((messages) => (busy ? null : revisionOf(messages)));
  const files = useAgentFiles(chatId, revision);

  return (
    <>
      {hint && <p className="c-agent-hint">{hint}</p>}
      <AgentEconomyHint files={files} economy={economy} onChange={(on) => agent.setEconomy(on)} />
    </>
  );
}
