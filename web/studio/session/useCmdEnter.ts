import { isMac } from "@/shared/env";
import { useDomEvent } from "@/shared/hooks";

/** Command+Enter on a Mac and Control+Enter elsewhere, wherever the focus is. */
export function useCmdEnter(callback: () => void) {
  useDomEvent("keydown", (event) => {
    const hasCommand = isMac ? event.metaKey : event.ctrlKey;
    if (event.key !== "Enter" || !hasCommand || event.shiftKey || event.altKey) return;
    event.preventDefault();
    // A generation frees its tool as soon as it is pending, so a held key would order one after another.
    if (!event.repeat) callback();
  });
}
