import type { RefObject } from "react";
import { useTakeFocus } from "./useTakeFocus";
import { useDomEvent } from "./useWindowEvent";

const TAB_STOPS = ":is(a[href], button, input, select, textarea, [tabindex]):not(:disabled, [hidden], [tabindex='-1'])";

const isTopmost = (dialog: Element) => [...document.querySelectorAll("[aria-modal]")].at(-1) === dialog;

// WebKitGTK names Shift+Tab "Unidentified", after the key symbol that the toolkit gives it; the key's code stays "Tab".
const isTab = (event: KeyboardEvent) => event.key === "Tab" || event.code === "Tab";

/** Keeps the focus inside an `aria-modal` element with `tabIndex={-1}` while mounted, then gives it back. */
export function useFocusTrap(ref: RefObject<HTMLElement | null>) {
  useTakeFocus(ref);

  useDomEvent("keydown", (event) => {
    const dialog = ref.current;
    if (!isTab(event) || event.defaultPrevented || !dialog || !isTopmost(dialog)) return;
    const stops = [...dialog.querySelectorAll<HTMLElement>(TAB_STOPS)];
    if (event.shiftKey) stops.reverse();
    const focused = document.activeElement;
    if (focused !== dialog && dialog.contains(focused) && focused !== stops.at(-1)) return;
    event.preventDefault();
    stops[0]?.focus();
  });
}
