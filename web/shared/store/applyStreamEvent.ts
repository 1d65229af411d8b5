import type { Message, StreamEvent } from "@/shared/service";
import { updateChats } from "./chats";
import { trackPending } from "./pending";

/** The messages after one event of a chat stream. "pending" also informs the poller, and "title" the chat list. */
export function applyStreamEvent(messages: Message[], event: StreamEvent, questionId: string | null = null): Message[] {
  const update = (id: string, change: (message: Message) => Partial<Message>) =>
    messages.map((message) => (message.id === id ? { ...message, ...change(message) } : message));

  switch (event.e) {
    case "start":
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
