// Changes to a message list. Each leaves the other messages the same objects, so that they are not drawn again.
import type { Attachment, Message } from "@/shared/service";

const TEMPORARY_PREFIX = "tmp-";

/** A question that is on screen before the service has stored it. */
export const temporaryQuestion = (content: string, attachments: Attachment[]): Message => ({
  id: TEMPORARY_PREFIX + Date.now(),
  role: "user",
  content,
  attachments,
  sources: [],
  media: [],
  model_id: null,
  group_id: null,
  status: "done",
  created_at: Date.now(),
  params: null,
});

export const isStored = ({ id }: Message) => !id.startsWith(TEMPORARY_PREFIX);

type Change = Partial<Message> | ((message: Message) => Partial<Message>);

export const patched = (messages: Message[], id: string, change: Change): Message[] =>
  messages.map((message) =>
    message.id === id ? { ...message, ...(typeof change === "function" ? change(message) : change) } : message,
  );

export const without = (messages: Message[], id: string) => messages.filter((message) => message.id !== id);
