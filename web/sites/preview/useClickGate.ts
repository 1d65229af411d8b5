import { type RefObject, useRef } from "react";

const LEAST_GAP_MS = 1000;

/**
 * Tells whether a message of the frame can stem from the user's click: the site's scripts can post the same unasked.
 * A click in the frame activates this page too, but so does one beside it, hence the focus. The activation lasts a few
 * seconds and cannot be used up from here, hence the gap.
 */
export function useClickGate(frame: RefObject<HTMLIFrameElement | null>): () => boolean {
  const passedAt = useRef(-Infinity);
  return () => {
    // Older engines do not tell of the activation.
    const isClicked = document.activeElement === frame.current && navigator.userActivation?.isActive !== false;
    if (!isClicked || performance.now() - passedAt.current < LEAST_GAP_MS) return false;
    passedAt.current = performance.now();
    return true;
  };
}
