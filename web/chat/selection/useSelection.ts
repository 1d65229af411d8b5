import { useEffect, useState } from "react";

const AFTER_MOUSE_MS = 10;
const AFTER_PAUSE_MS = 260;
const SHORTEST_TEXT = 2;
const ROOM_ABOVE = 70;

export interface SelectionInfo {
  text: string;
  /** The horizontal centre of the selection, in the window. */
  x: number;
  top: number;
  bottom: number;
  /** The menu goes under the selection: there is no room above, or the system's own touch menu is there. */
  below: boolean;
}

const elementOf = (node: Node) => (node instanceof Element ? node : node.parentElement);

function readSelection(scope: string): SelectionInfo | null {
  const selection = getSelection();
  const text = selection?.toString().trim() ?? "";
  if (!selection || selection.isCollapsed || text.length < SHORTEST_TEXT) return null;
  const range = selection.getRangeAt(0);
  const owner = elementOf(range.startContainer)?.closest(scope);
  if (!owner?.contains(range.endContainer)) return null;
  const { left, width, top, bottom } = range.getBoundingClientRect();
  if (width === 0 && top === bottom) return null;
  return { text, x: left + width / 2, top, bottom, below: top < ROOM_ABOVE || matchMedia("(pointer: coarse)").matches };
}

/** The text that the user has finished selecting inside one element that matches `scope`. */
export function useSelection(scope: string): SelectionInfo | null {
  const [info, setInfo] = useState<SelectionInfo | null>(null);

  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const hide = () => setInfo(null);

    function checkAfter(delayMs: number) {
      clearTimeout(timer);
      timer = setTimeout(() => setInfo(readSelection(scope)), delayMs);
    }

    function onSelectionChange() {
      if (getSelection()?.isCollapsed ?? true) {
        clearTimeout(timer);
        hide();
      } else if (!matchMedia("(pointer: fine)").matches) {
        checkAfter(AFTER_PAUSE_MS);
      }
    }

    function onKeyUp({ key, shiftKey }: KeyboardEvent) {
      if (key === "Escape") hide();
      else if (shiftKey) checkAfter(AFTER_PAUSE_MS);
    }

    function onScroll({ target }: Event) {
      // The menu itself scrolls sideways in a narrow window.
      if (!(target instanceof Element && target.matches(".sel-menu"))) hide();
    }

    const listening = new AbortController();
    const { signal } = listening;
    document.addEventListener("mouseup", () => checkAfter(AFTER_MOUSE_MS), { signal });
    document.addEventListener("selectionchange", onSelectionChange, { signal });
    document.addEventListener("keyup", onKeyUp, { signal });
    window.addEventListener("scroll", onScroll, { signal, capture: true });
    window.addEventListener("resize", hide, { signal });
    return () => {
      clearTimeout(timer);
      listening.abort();
    };
  }, [scope]);

  return info;
}
