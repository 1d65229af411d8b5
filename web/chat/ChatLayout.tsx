import { type ReactNode, useCallback } from "react";
import { useAgent } from "@/agent";
import type { Message } from "@/shared/service";
import { SideLayout } from "@/shared/ui";
import { CardsContext, changesResults, ResultPanel, useResults } from "./results";
import { continueAgent } from "./session/agentTurn";
import { useChat, useSession } from "./session/context";
import { sendQuestion } from "./session/send";
import { isBusy } from "./session/state";
import { useSteadyMessages } from "./session/useSteadyMessages";

const NO_MESSAGES: Message[] = [];

/** The chat column and the panel beside it. The column comes as a child, so that a streamed batch does not redraw it. */
export function ChatLayout({ children }: { children: ReactNode }) {
  const session = useSession();
  const busy = useChat(isBusy);
  const { code } = session.setup;
  const messages = useSteadyMessages(code ? undefined : changesResults);
  const { cards, shown } = useResults(code ? NO_MESSAGES : messages);
  const onContinue = useCallback(() => continueAgent(session), [session]);
  const browser = useAgent(code ? null : session.agent, onContinue);
  const result = shown && <ResultPanel {...shown} busy={busy} onAsk={(text) => sendQuestion(session, { text })} />;

  return (
    <CardsContext value={cards}>
      <SideLayout panel={code ? null : (browser ?? result)}>{children}</SideLayout>
    </CardsContext>
  );
}
