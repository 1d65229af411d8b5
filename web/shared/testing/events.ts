import { onTestFinished } from "vitest";
import { subscribe, type WindowEventName, type WindowEvents } from "@/shared/events";

/** A list that fills with the details of a window event: `const toasts = collectEvents("toast")`. */
export function collectEvents<Name extends WindowEventName>(name: Name): WindowEvents[Name][] {
  const details: WindowEvents[Name][] = [];
  onTestFinished(subscribe(name, (detail) => details.push(detail)));
  return details;
}
