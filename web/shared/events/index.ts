/**
 * The events that travel inside one page, as name → detail. The module that owns an event declares it:
 *
 *     declare module "@/shared/events" {
 *       interface WindowEvents {
 *         "pending-count": number;
 *       }
 *     }
 *
 * An event that carries nothing has the detail `undefined`.
 */
export interface WindowEvents {
  toast: unknown;
}

export type WindowEventName = keyof WindowEvents;

type DetailArgument<Detail> = undefined extends Detail ? [detail?: Detail] : [detail: Detail];

export function emit<Name extends WindowEventName>(name: Name, ...[detail]: DetailArgument<WindowEvents[Name]>): void {
  window.dispatchEvent(new CustomEvent(name, { detail }));
}

/** Returns the function that ends the subscription. */
export function subscribe<Name extends WindowEventName>(
  name: Name,
  listener: (detail: WindowEvents[Name]) => void,
): () => void {
  const handle = (event: Event) => listener((event as CustomEvent<WindowEvents[Name]>).detail);
  window.addEventListener(name, handle);
  return () => window.removeEventListener(name, handle);
}

/** Shows a text, or any thrown value in the user's words, at the bottom of the window. */
export function toast(textOrError: unknown): void {
  emit("toast", textOrError);
}
