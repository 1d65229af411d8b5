import { useEffect } from "react";
import { createStore, useExternalStore } from "@/shared/hooks";

/** How many side panels stand in the window now. */
const shown = createStore(0);

/** While it is mounted with `open`, the window has a side panel beside its main pane. */
export function useMarksSidePanel(open: boolean): void {
  useEffect(() => {
    if (!open) return;
    shown.set(shown.get() + 1);
    return () => shown.set(shown.get() - 1);
  }, [open]);
}

/** Whether a side panel stands in the window, which then needs more room beside the chat's history. */
export const useSidePanelShown = (): boolean => useExternalStore(shown) > 0;
