import type { Message } from "@/shared/service";

export const isCompactMessage = ({ role, params }: Message) => role === "assistant" && Boolean(params?.compact);

export const withStreamsEnded = (messages: Message[]): Message[] =>
  messages.map((message) => (message.status === "streaming" ? { ...message, status: "done" } : message));
