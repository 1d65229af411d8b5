import { useRef, useState } from "react";
import { useStoredFlag } from "./storedLayout";

const FOCUS_DELAY_MS = 20;

export type SideView = "files" | "search";
export type Side = ReturnType<typeof useSidePanel>;

export function useSidePanel() {
  const [view, setView] = useState<SideView>("files");
  const [isHidden, setHidden] = useStoredFlag("qorn_ide_side_hidden");
  /** The field of the view on show: the search text, or the repository's address. */
  const fieldRef = useRef<HTMLInputElement>(null);
  const shown = isHidden ? null : view;

  function show(wanted: SideView, { focus = wanted === "search" } = {}) {
    setView(wanted);
    setHidden(false);
    if (focus) setTimeout(() => fieldRef.current?.focus(), FOCUS_DELAY_MS);
  }

  const toggle = (wanted: SideView) => (shown === wanted ? setHidden(true) : show(wanted));

  return { shown, fieldRef, show, toggle };
}
