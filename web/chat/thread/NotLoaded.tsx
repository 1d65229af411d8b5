import { useWindowEvent } from "@/shared/hooks";
import { IconChat } from "@/shared/icons";
import { FailureState, Placeholder, StaleNotice } from "@/shared/ui";
import { useChat, useMessages, useSession } from "../session/context";
import { loadChat } from "../session/load";

function useReload() {
  const session = useSession();
  return () => {
    const { chatId } = session.state;
    return chatId ? loadChat(session, chatId) : undefined;
  };
}

/** A chat that did not load is asked for again once the service can be reached, as the chat list is. */
export function useLoadAgainOnReturn() {
  const session = useSession();
  useWindowEvent("net-state", (online) => {
    const { chatId, phase } = session.state;
    if (online && chatId && phase === "failed") void loadChat(session, chatId);
  });
}

/** Questions and answers to come, in the place that they will take. */
export function ThreadPlaceholder() {
  return (
    <div className="thread">
      <div className="thread-column">
        <Placeholder shape="lines" count={8} className="thread-ph" />
      </div>
    </div>
  );
}

/** A chat of which nothing could be shown: it is not empty, and the retry loads it again. */
export function ChatFailure() {
  const error = useChat(({ loadError }) => loadError);
  return (
    <div className="thread thread-failed">
      <FailureState error={error} icon={<IconChat />} onRetry={useReload()} />
    </div>
  );
}

/** Over the messages of the cache, when the service did not give the chat. */
export function StaleChat() {
  const error = useChat(({ phase, loadError }) => (phase === "failed" ? loadError : null));
  const hasMessages = useMessages((messages) => messages.length > 0);
  const reload = useReload();
  if (!hasMessages) return null;
  return <StaleNotice className="chat-stale" error={error} onRetry={reload} />;
}
