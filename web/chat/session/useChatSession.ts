import { useEffect, useState } from "react";
import { AUTO_MODEL } from "@/shared/catalog";
import { useLatest } from "@/shared/hooks";
import { type ChatHost, ChatSession } from "./ChatSession";
import { loadChat } from "./load";
import { resumeAnswers } from "./resume";
import { sendQuestion } from "./send";
import type { ChatSetup } from "./state";

const FOCUS_DELAY_MS = 30;

const begun = new WeakSet<ChatSession>();

/** React may run an effect twice, and the seed's question must not be sent twice. */
function beginOnce(session: ChatSession): void {
  if (begun.has(session)) return;
  begun.add(session);
  const { chatId, seed } = session.setup;
  if (chatId) {
    void loadChat(session, chatId);
    return;
  }
  session.draft.focus(FOCUS_DELAY_MS);
  if (seed.text) void sendQuestion(session, { text: seed.text, models: [seed.model ?? AUTO_MODEL] });
}

/**
 * The session of the chat that `setup` names, and a key that changes with it. A chat that the session has made itself
 * goes on in it, with the seed that it began from; any other chat gets a new one.
 */
export function useChatSession(setup: ChatSetup, host: Partial<ChatHost>) {
  const [shown, setShown] = useState(() => ({ session: new ChatSession(setup), key: 0, askedId: setup.chatId }));
  const { session } = shown;
  const reopened = () => ({ session: new ChatSession(setup), key: shown.key + 1, askedId: setup.chatId });

  if (setup.chatId !== shown.askedId) {
    setShown(setup.chatId === session.state.chatId ? { ...shown, askedId: setup.chatId } : reopened());
  }

  const latest = useLatest<ChatHost>({
    onCreated: (chatId) => host.onCreated?.(chatId),
    onOpen(chatId) {
      // After a fork the host may still name the earlier chat, and would see nothing to change.
      if (chatId === setup.chatId && chatId !== session.state.chatId) setShown(reopened());
      host.onOpen?.(chatId);
    },
  });

  useEffect(() => {
    session.host = {
      onCreated: (chatId) => latest.current.onCreated(chatId),
      onOpen: (chatId) => latest.current.onOpen(chatId),
    };
    const unsubscribe = session.messageStore.subscribe(() => resumeAnswers(session));
    beginOnce(session);
    return () => {
      unsubscribe();
      session.host = null;
      session.leave();
      resumeAnswers(session);
    };
  }, [session, latest]);

  return shown;
}
