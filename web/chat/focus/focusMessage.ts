import { folded } from "@/shared/text";
import "./focus.css";

const HIGHLIGHT = "search-hit";
const HIGHLIGHT_MS = 6000;
const RING_MS = 2500;
const SHORTEST_QUERY = 2;

function findText(within: Element, query: string): Range | null {
  const needle = folded(query.trim());
  if (needle.length < SHORTEST_QUERY) return null;
  const walker = document.createTreeWalker(within, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.textContent ?? "";
    const at = folded(text).indexOf(needle);
    if (at < 0) continue;
    // Lower case makes a few letters longer, so the place may lie past the end.
    const range = new Range();
    range.setStart(node, Math.min(at, text.length));
    range.setEnd(node, Math.min(at + needle.length, text.length));
    return range;
  }
  return null;
}

function highlight(range: Range): void {
  if (typeof Highlight === "undefined") return;
  const mark = new Highlight(range);
  CSS.highlights.set(HIGHLIGHT, mark);
  setTimeout(() => CSS.highlights.get(HIGHLIGHT) === mark && CSS.highlights.delete(HIGHLIGHT), HIGHLIGHT_MS);
}

/** Scrolls to a message, or to the words in it, and marks both for a while. False when it is not on screen. */
export function focusMessage(id: string, query: string): boolean {
  const shown = document.querySelectorAll<HTMLElement>("[data-message-id]");
  const message = Array.from(shown).find(({ dataset }) => dataset.messageId === id);
  if (!message) return false;

  const range = findText(message, query);
  if (range) highlight(range);
  (range?.startContainer.parentElement ?? message).scrollIntoView({ block: "center" });
  message.classList.add("msg-hit");
  setTimeout(() => message.classList.remove("msg-hit"), RING_MS);
  return true;
}
