import { type RefObject, useRef } from "react";

const LEAST_GAP_MS = 1000;

/**
 * Whether the focus is in the frame. A click in a frame makes the frame this page's `activeElement` only when nothing of
 * the page had the focus: otherwise WebKit leaves that element as `activeElement`, though it no longer matches
 * `:focus`, and the frame that took the focus is then the one under the pointer.
 */
function holdsFocus(frame: HTMLIFrameElement | null): boolean {
  const focused = document.activeElement;
  if (!frame || !focused) return false;
  if (focused === frame) return true;
  const leftForAFrame = focused !== document.body && !focused.matches(":focus") && document.hasFocus();
  return leftForAFrame && frame.matches(":hover");
}

/**
 * Tells whether a message of the frame can stem from the user's click: the site's scripts can post the same unasked.
 * A click in the frame activates this page too, but so does one beside it, hence the focus. The activation lasts a few
 * seconds and cannot be used up from here, hence the gap.
 */
export function useClickGate(frame: RefObject<HTMLIFrameElement | null>): () => boolean {
  const passedAt = useRef(-Infinity);
  return () => {
    // Older engines do not tell of the activation.
    const isClicked = holdsFocus(frame.current) && navigator.userActivation?.isActive !== false;
    if (!isClicked || performance.now() - passedAt.current < LEAST_GAP_MS) return false;
    passedAt.current = performance.now();
    return true;
  };
}
