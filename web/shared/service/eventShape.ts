import type { Message, StreamEvent } from "./types";

type Shape = "text" | "flag" | "list" | "text or null";

// The types of the fields that the screens read of each kind of chat event. A field may be missing, which the screens
// allow for; kinds that only one screen knows pass unchecked.
const SHAPES: Record<StreamEvent["e"], Record<string, Shape>> = {
  chat: { chatId: "text", isNew: "flag", questionId: "text", attachments: "list" },
  auto: { model: "text" },
  start: { id: "text", model: "text" },
  text: { id: "text", t: "text" },
  reasoning: { id: "text", t: "text" },
  sources: { id: "text", s: "list" },
  tools: { id: "text", log: "list" },
  media: { id: "text", media: "list", t: "text" },
  pending: { id: "text" },
  done: { id: "text" },
  error: { id: "text", message: "text" },
  title: { chatId: "text", title: "text" },
  snapshot: { id: "text", content: "text", reasoning: "text or null", sources: "list" },
};

function fits(value: unknown, shape: Shape): boolean {
  if (value === undefined || (value === null && shape === "text or null")) return true;
  if (shape === "list") return Array.isArray(value);
  return typeof value === (shape === "flag" ? "boolean" : "string");
}

/** A chat event with a field of another type than its kind's would break the screen that takes it. */
export function isWellFormed(event: object): boolean {
  const kind = (event as { e?: unknown }).e;
  const shape = typeof kind === "string" && Object.hasOwn(SHAPES, kind) ? SHAPES[kind as StreamEvent["e"]] : {};
  return Object.entries(shape).every(([field, expected]) => fits((event as Record<string, unknown>)[field], expected));
}

/** The message that ends a live answer is stored as it comes, so one in another form counts as none. */
export function isMessage(message: unknown): message is Message {
  const { id, status } = (typeof message === "object" && message !== null ? message : {}) as Partial<Message>;
  return typeof id === "string" && typeof status === "string";
}
