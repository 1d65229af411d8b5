import { useLayoutEffect, useMemo } from "react";
import { useLatest } from "./useLatest";

const layers = new Map<number, () => void>();
let lastDepth = 0;

function closeTopLayer(event: KeyboardEvent) {
  if (event.key !== "Escape" || event.defaultPrevented || event.isComposing) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  layers.get(Math.max(...layers.keys()))?.();
}

/**
 * Escape reaches only the layer that was opened last: a popover, then the dialog under it, then the panel under that.
 * A field that has its own use for the key keeps it from all layers with `preventDefault`.
 */
export function useEscape(onEscape: () => void, enabled = true) {
  const latest = useLatest(onEscape);
  // Taken while rendering, where a parent comes before its children; effects run the other way round.
  const depth = useMemo(() => (enabled ? ++lastDepth : null), [enabled]);

  // Bound before the layer is painted: a key pressed as soon as it shows must reach it.
  useLayoutEffect(() => {
    if (depth === null) return;
    layers.set(depth, () => latest.current());
    document.addEventListener("keydown", closeTopLayer);
    return () => {
      layers.delete(depth);
      if (layers.size === 0) document.removeEventListener("keydown", closeTopLayer);
    };
  }, [depth, latest]);
}
