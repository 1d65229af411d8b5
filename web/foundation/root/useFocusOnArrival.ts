import { type RefObject, useEffect, useRef } from "react";

const focusIsLost = () => document.activeElement === null || document.activeElement === document.body;

/**
 * When `area` shows another screen and the focus went down with the one before it, puts the focus on the area itself,
 * so that the next Tab goes to the new screen's first control rather than to the top of the window. It looks once,
 * after the new screen's own effects: a field that the screen focused, a frame or a dialog that holds the focus, keeps
 * it, and whatever the screen focuses later takes it from the area. The area needs `tabIndex={-1}`.
 */
export function useFocusOnArrival(area: RefObject<HTMLElement | null>, screen: number) {
  const arrived = useRef(screen);

  // An ancestor's effect runs after those of the screen inside it.
  useEffect(() => {
    if (arrived.current === screen) return;
    arrived.current = screen;
    if (focusIsLost()) area.current?.focus();
  }, [area, screen]);
}
