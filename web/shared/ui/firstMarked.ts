import { type RefObject, useEffect } from "react";

/** A field that a check marked: by its own state, or by the field around it. */
const MARKED = '[aria-invalid="true"], .field.invalid';
const CONTROL = "input:not([type=hidden]), textarea, select, button, [tabindex]";
/** Long enough for the parts of the form that a failure unfolds to be drawn with their marks. */
const UNFOLD_MS = 50;

/**
 * Brings the first marked field of `within` to the middle of its view and gives it the focus, so that a check that
 * failed at the foot of a long form shows where. Gives whether there was one.
 */
export function focusFirstMarked(within: HTMLElement | null): boolean {
  const marked = within?.querySelector<HTMLElement>(MARKED);
  if (!marked) return false;
  const control = marked.matches(CONTROL) ? marked : (marked.querySelector<HTMLElement>(CONTROL) ?? marked);
  control.scrollIntoView?.({ block: "center" });
  control.focus({ preventScroll: true });
  return true;
}

/**
 * For a form whose check marks its fields: each time `failure` comes anew (a value other than null or undefined), once
 * the form is drawn with its marks, its first marked field is shown and focused.
 */
export function useFocusFirstMarked(within: RefObject<HTMLElement | null>, failure: unknown): void {
  useEffect(() => {
    if (failure === null || failure === undefined) return;
    const timer = setTimeout(() => focusFirstMarked(within.current), UNFOLD_MS);
    return () => clearTimeout(timer);
  }, [failure, within]);
}
