import type { Chat, Message } from "@/shared/service";

export const aChat = (values: Partial<Chat> = {}): Chat => ({
  id: "chat-1",
  title: "Разговор",
  pinned: 0,
  updated_at: 0,
  model_id: null,
  ...values,
});

/** A finished answer, unless told otherwise. */
export const aMessage = (values: Partial<Message> = {}): Message => ({
  id: "message-1",
  role: "assistant",
  content: "",
  model_id: null,
  group_id: null,
  attachments: [],
  sources: [],
  media: [],
  status: "done",
  created_at: 0,
  params: null,
  ...values,
});
