import { type RefObject, useEffect } from "react";
import { TAB_STOPS } from "./useFocusTrap";

const FIELDS = ":is(textarea, input:is([type='text'], [type='search'], :not([type]))):not(:disabled, [readonly])";

const focusIsLost = () => document.activeElement === null || document.activeElement === document.body;

/**
 * Catches a focus that went down with what this area replaced, such as the previous section's screen, and puts it on
 * the area's first field, else on its first control, as soon as the area shows one. The area may load for a while, so
 * it keeps watching until the focus is placed or the user presses a key or the pointer. It looks again whenever
 * `shown` changes.
 */
export function useCatchFocus(ref: RefObject<HTMLElement | null>, shown: string) {
  // biome-ignore lint/correctness/useExhaustiveDependencies: another screen in the same area calls for another look
  useEffect(() => {
    const area = ref.current;
    if (!area || !focusIsLost()) return;
    // One that is not drawn, such as a field of a closed panel, does not take the focus; the next one is tried.
    const focusFirst = (selector: string) =>
      [...area.querySelectorAll<HTMLElement>(selector)].some((element) => {
        element.focus();
        return !focusIsLost();
      });
    const place = () => !focusIsLost() || focusFirst(FIELDS) || focusFirst(TAB_STOPS);
    if (place()) return;
    const observer = new MutationObserver(() => place() && stop());
    const stop = () => {
      observer.disconnect();
      document.removeEventListener("keydown", stop, true);
      document.removeEventListener("pointerdown", stop, true);
    };
    observer.observe(area, { childList: true, subtree: true, attributes: true });
    document.addEventListener("keydown", stop, true);
    document.addEventListener("pointerdown", stop, true);
    return stop;
  }, [ref, shown]);
}
