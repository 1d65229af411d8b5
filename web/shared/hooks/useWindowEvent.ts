import { useEffect } from "react";
import { subscribe, type WindowEventName, type WindowEvents } from "@/shared/events";
import { useLatest } from "./useLatest";

/** Listens to one of the page's own events while mounted. */
export function useWindowEvent<Name extends WindowEventName>(
  name: Name,
  listener: (detail: WindowEvents[Name]) => void,
) {
  const latest = useLatest(listener);
  useEffect(() => subscribe(name, (detail) => latest.current(detail)), [name, latest]);
}

/** Listens to a browser event that reaches the window ("focus", "resize", "keydown") while mounted. */
export function useDomEvent<Name extends keyof WindowEventMap>(
  name: Name,
  listener: (event: WindowEventMap[Name]) => void,
  { enabled = true, capture = false } = {},
) {
  const latest = useLatest(listener);
  useEffect(() => {
    if (!enabled) return;
    const handle = (event: WindowEventMap[Name]) => latest.current(event);
    window.addEventListener(name, handle, capture);
    return () => window.removeEventListener(name, handle, capture);
  }, [name, enabled, capture, latest]);
}
