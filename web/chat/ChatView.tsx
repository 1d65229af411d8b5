import type { ChatSeed } from "@/shared/navigation";
import { cx } from "@/shared/ui";
import { ChatLayout } from "./ChatLayout";
import { Composer } from "./composer/Composer";
import { useFocusHit } from "./focus/useFocusHit";
import { ChatHeader } from "./header/ChatHeader";
import { AnswerSelection } from "./selection/AnswerSelection";
import { SessionContext, useChat, useMessages, useSession } from "./session/context";
import { useChatEvents } from "./session/useChatEvents";
import { useChatSession } from "./session/useChatSession";
import { type ChatReport, useStateReport } from "./session/useStateReport";
import { ChatFailure, StaleChat, ThreadPlaceholder, useLoadAgainOnReturn } from "./thread/NotLoaded";
import { Thread } from "./thread/Thread";
import { Greeting } from "./welcome/Greeting";
import { Starters } from "./welcome/Starters";
import "./chat.css";

interface Props {
  /** Null for a new chat. */
  chatId?: string | null;
  /** Read once, when a chat opens. */
  seed?: ChatSeed | null;
  /** The pane of the code workspace. */
  code?: boolean;
  /** A send or a fork has made a chat, which the view already shows. */
  onCreated?: (chatId: string) => void;
  onOpen?: (chatId: string) => void;
  onState?: (report: ChatReport) => void;
  onVoice?: () => void;
}

export function ChatView({ chatId = null, seed, code = false, onCreated, onOpen, onState, onVoice }: Props) {
  const { session, key } = useChatSession({ chatId, seed: seed ?? {}, code }, { onCreated, onOpen });
  useChatEvents(session);
  useStateReport(session, onState);
  useFocusHit(session);

  return (
    <SessionContext key={key} value={session}>
      <ChatLayout>
        <ChatColumn onVoice={onVoice} />
      </ChatLayout>
      <AnswerSelection />
    </SessionContext>
  );
}

/** The messages, or what stands in their place: a greeting only for a chat that the service has found empty. */
function Messages({ isEmpty }: { isEmpty: boolean }) {
  const phase = useChat((state) => state.phase);
  const hasMessages = useMessages((messages) => messages.length > 0);
  if (isEmpty) return <Greeting />;
  if (hasMessages) return <Thread />;
  return phase === "loading" ? <ThreadPlaceholder /> : <ChatFailure />;
}

function ChatColumn({ onVoice }: Pick<Props, "onVoice">) {
  const { code } = useSession().setup;
  const isLoaded = useChat(({ phase }) => phase === "ready");
  const isEmpty = useMessages((messages) => messages.length === 0) && isLoaded;
  useLoadAgainOnReturn();

  // The composer keeps its place in the tree, and so its focus, when the first question moves it down.
  return (
    <section className={cx("chat", code && "chat-code")}>
      <ChatHeader onVoice={onVoice} />
      <StaleChat />
      <div className={cx("chat-body", isEmpty && "empty")}>
        <Messages isEmpty={isEmpty} />
        <Composer isFirstQuestion={isEmpty} />
        {isEmpty && <Starters />}
      </div>
    </section>
  );
}
