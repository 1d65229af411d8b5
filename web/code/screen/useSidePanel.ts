import { useRef, useState } from "react";
import { useStoredFlag } from "./storedLayout";

const FOCUS_DELAY_MS = 20;

export type SideView = "files" | "search";
export type Side = ReturnType<typeof useSidePanel>;

/** `over`: the window is too narrow for the column beside the editor, and it opens over the editor instead. */
export function useSidePanel(over: boolean) {
  const [view, setView] = useState<SideView>("files");
  const [isHidden, setHidden] = useStoredFlag("qorn_ide_side_hidden");
  // Over the editor the column opens only for the moment: the choice that is kept is the one beside it.
  const [isOpenOver, setOpenOver] = useState(false);
  /** The field of the view on show: the search text, or the repository's address. */
  const fieldRef = useRef<HTMLInputElement>(null);
  const shown = (over ? isOpenOver : !isHidden) ? view : null;

  function show(wanted: SideView, { focus = wanted === "search" } = {}) {
    setView(wanted);
    if (over) setOpenOver(true);
    else setHidden(false);
    if (focus) setTimeout(() => fieldRef.current?.focus(), FOCUS_DELAY_MS);
  }

  const hide = () => (over ? setOpenOver(false) : setHidden(true));
  const toggle = (wanted: SideView) => (shown === wanted ? hide() : show(wanted));

  return { shown, over, fieldRef, show, hide, toggle };
}
