import { type RefObject, useEffect, useState } from "react";

/**
 * Moves the focus into a popover or dialog when it opens, unless a field in it took the focus already, and hands it
 * back to whatever held it before once it closes with the focus inside. The element needs `tabIndex={-1}`.
 */
export function useTakeFocus(ref: RefObject<HTMLElement | null>) {
  // Read while rendering: by the time of an effect an `autoFocus` field has taken the focus.
  const [opener] = useState(() => document.activeElement);

  useEffect(() => {
    if (!ref.current?.contains(document.activeElement)) ref.current?.focus();
    return () => {
      // A press elsewhere has put the focus where the user wanted it; only a focus that went down with us returns.
      const focusWasLost = document.activeElement === null || document.activeElement === document.body;
      if (focusWasLost && opener instanceof HTMLElement) opener.focus();
    };
  }, [ref, opener]);
}
