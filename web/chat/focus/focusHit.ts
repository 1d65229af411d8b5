// A message to jump to, left by a search or a version switch for the view that is about to show its chat.
import { emit } from "@/shared/events";

declare module "@/shared/events" {
  interface WindowEvents {
    /** A jump is waiting for the chat with this id. */
    "qorn:focus-hit": string;
  }
}

interface FocusHit {
  chatId: string;
  id: string;
  /** The words to highlight. */
  q: string;
}

let pending: FocusHit | null = null;

export function queueFocusHit(chatId: string, id: string, q: string): void {
  pending = { chatId, id, q };
  emit("qorn:focus-hit", chatId);
}

export function takeFocusHit(chatId: string | null): FocusHit | null {
  const hit = pending?.chatId === chatId ? pending : null;
  if (hit) pending = null;
  return hit;
}

/** The part of a search result's snippet that matched. */
export const snippetMatch = (snippet?: { text: string; at: number; len: number } | null): string =>
  snippet ? snippet.text.slice(snippet.at, snippet.at + snippet.len) : "";
