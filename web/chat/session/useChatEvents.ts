import { useWindowEvent } from "@/shared/hooks";
import type { Attachment } from "@/shared/service";
import { patched } from "@/shared/store";
import type { ChatSession } from "./ChatSession";
import { loadChat } from "./load";
import { sendQuestion } from "./send";

/** A new value, or the way to it from the current one. */
type Update<Value> = Value | ((current: Value) => Value);

declare module "@/shared/events" {
  /** How the code workspace drives its chat pane. */
  interface WindowEvents {
    "code-setatts": Update<Attachment[]>;
    "code-setinput": Update<string>;
    "code-ask": string;
    /** Loads a stored chat again after its load has failed. */
    "code-reload": undefined;
  }
}

const FOCUS_DELAY_MS = 20;

/** What the rest of the page asks of the chat on screen. */
export function useChatEvents(session: ChatSession): void {
  const { draft } = session;
  const { code } = session.setup;

  useWindowEvent("qorn:attach", (files) => void draft.attach(files));
  useWindowEvent("msg-update", (message) => session.updateMessages((list) => patched(list, message.id, message)));

  useWindowEvent("code-setatts", (update) => {
    if (code) draft.update({ attachments: typeof update === "function" ? update(draft.state.attachments) : update });
  });
  useWindowEvent("code-setinput", (update) => {
    if (code) draft.fill(typeof update === "function" ? update(draft.state.text) : update, FOCUS_DELAY_MS);
  });
  useWindowEvent("code-ask", (text) => {
    if (!code) return;
    const { attachments } = draft.state;
    draft.update({ attachments: [] });
    void sendQuestion(session, { text, attachments });
  });
  useWindowEvent("code-reload", () => {
    const { chatId, phase } = session.state;
    if (!code || !chatId || phase !== "failed") return;
    session.update({ phase: "loading" });
    void loadChat(session, chatId);
  });
}
