import type { Message, StreamEvent } from "@/shared/service";
import { updateChats } from "./chats";
import { trackPending } from "./pending";

const isFinished = ({ status }: Message) => status === "done" || status === "error";

/**
 * The messages after one event of a chat stream. "pending" also informs the poller, and "title" the chat list. A
 * stream may repeat itself: a second `start` of an answer is the same answer, and a finished one takes nothing more.
 */
export function applyStreamEvent(messages: Message[], event: StreamEvent, questionId: string | null = null): Message[] {
  const update = (id: string, change: (message: Message) => Partial<Message>) =>
    messages.map((message) =>
      message.id === id && !isFinished(message) ? { ...message, ...change(message) } : message,
    );

  switch (event.e) {
    case "start":
      if (messages.some(({ id }) => id === event.id)) return messages;
      return [...messages, emptyAnswer(event, questionId)];
    case "text":
      return update(event.id, ({ content }) => ({ content: content + event.t }));
    case "reasoning":
      return update(event.id, ({ reasoning }) => ({ reasoning: (reasoning ?? "") + event.t }));
    case "sources":
      return update(event.id, ({ sources }) => ({ sources: [...sources, ...event.s] }));
    case "tools":
      return update(event.id, ({ params }) => ({ params: { ...params, mcp: { log: event.log } } }));
    case "media":
      return update(event.id, ({ content }) => ({ media: event.media, content: event.t || content }));
    case "pending":
      if (messages.some((message) => message.id === event.id && isFinished(message))) return messages;
      trackPending(event.id);
      return update(event.id, () => ({ status: "pending" }));
    case "done":
      return update(event.id, () => ({ status: "done" }));
    case "error":
      return update(event.id, () => ({ status: "error", error: event.message }));
    case "title":
      updateChats((chats) => chats.map((chat) => (chat.id === event.chatId ? { ...chat, title: event.title } : chat)));
      return messages;
    default:
      return messages;
  }
}

function emptyAnswer({ id, model, auto }: Extract<StreamEvent, { e: "start" }>, questionId: string | null): Message {
  return {
    id,
    role: "assistant",
    content: "",
    model_id: model,
    group_id: questionId,
    attachments: [],
    sources: [],
    media: [],
    status: "streaming",
    created_at: Date.now(),
    params: auto ? { auto } : null,
  };
}
