import type { Attachment, Message, StreamEvent } from "@/shared/service";
import { applyStreamEvent, patched } from "@/shared/store";

/** The note about the pictures that the service is drawing for an answer. */
export interface SiteImageRun {
  id: string;
  t: string;
  done?: number;
  n?: number;
}

export interface Thread {
  messages: Message[];
  imageRun: SiteImageRun | null;
}

type ImageEvent = { e: "siteimg"; id: string; phase: string; t?: string; done?: number; n?: number };

/** The events that only a site's chat receives. */
export type SiteEvent =
  | ImageEvent
  | { e: "files"; id: string; content: string }
  | { e: "siteatts"; questionId: string; attachments: Attachment[] }
  | { e: "truncated"; id: string }
  | { e: "status" };

const DRAWING_TEXT = "Рисую картинки для сайта…";

function patch(thread: Thread, id: string, change: (message: Message) => Partial<Message>): Thread {
  return { ...thread, messages: patched(thread.messages, id, change) };
}

function imageRunOf({ id, phase, t, done, n }: ImageEvent): SiteImageRun {
  if (phase === "start") return { id, t: t || DRAWING_TEXT, done: 0, n };
  if (phase === "progress") return { id, t: `${DRAWING_TEXT} ${done} из ${n}`, done, n };
  return { id, t: t ?? "" };
}

/** `temporaryId` names the question until the service has stored it. */
export function applyEvent(thread: Thread, event: StreamEvent | SiteEvent, temporaryId: string): Thread {
  switch (event.e) {
    case "chat":
      return patch(thread, temporaryId, ({ attachments }) => ({
        id: event.questionId,
        attachments: event.attachments ?? attachments,
      }));
    case "start":
    case "text":
    case "done":
    case "error":
      return { ...thread, messages: applyStreamEvent(thread.messages, event) };
    case "siteimg":
      return { ...thread, imageRun: imageRunOf(event) };
    case "files":
      return { ...patch(thread, event.id, () => ({ content: event.content })), imageRun: null };
    case "siteatts":
      return patch(thread, event.questionId, () => ({ attachments: event.attachments }));
    case "truncated":
      return patch(thread, event.id, ({ params }) => ({ params: { ...params, cut: true } }));
    default:
      return thread;
  }
}

/** Ends the answers that a stream has left open. One with content counts, and so do the files that it has closed. */
export function closeAnswers({ messages, imageRun }: Thread): Thread {
  const close = (message: Message): Message =>
    message.content ? { ...message, status: "done" } : { ...message, status: "error", error: "Остановлено" };
  return {
    messages: messages.map((message) => (message.status === "streaming" ? close(message) : message)),
    // A count that will never move again would look like work.
    imageRun: imageRun?.n === undefined ? imageRun : null,
  };
}
