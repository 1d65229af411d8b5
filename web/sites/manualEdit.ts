import type { Message } from "@/shared/service";

/** Begins the user message that records an edit made outside the chat. The answer after it carries the files. */
export const MANUAL_EDIT_PREFIX = "✎ ";

export const isManualEdit = (message: Message | undefined) =>
  message?.role === "user" && message.content.startsWith(MANUAL_EDIT_PREFIX);

/** The reply to such an edit. */
export interface EditReply {
  messages?: Message[];
}
