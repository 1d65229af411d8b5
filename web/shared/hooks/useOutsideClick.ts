import type { RefObject } from "react";
import { useDomEvent } from "./useWindowEvent";

/** Calls back on a press outside the element. Let the element hold the button that opens it too, so that it toggles. */
export function useOutsideClick(ref: RefObject<Element | null>, onOutside: () => void, enabled = true) {
  useDomEvent(
    "mousedown",
    (event) => {
      if (ref.current && !event.composedPath().includes(ref.current)) onOutside();
    },
    { enabled, capture: true },
  );
}
