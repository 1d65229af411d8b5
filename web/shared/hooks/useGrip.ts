import { type PointerEvent, useEffect, useState } from "react";
import { useLatest } from "./useLatest";

export interface GripOptions {
  /** The edge of the resized panel that the grip lies on. */
  edge: "left" | "right" | "top" | "bottom";
  /** Asked when a drag begins. Where the limits cross, `min` wins. */
  measure: () => { size: number; min: number; max: number };
  onResize: (size: number) => void;
  /** The final size of a drag that moved: the moment to store it. */
  onDone?: (size: number) => void;
}

interface Drag {
  grip: Element;
  origin: number;
  size: number;
  min: number;
  max: number;
}

/** Resizing by drag: give `onPointerDown` to the grip. Meanwhile the root has the class `rs-dragging`. */
export function useGrip(options: GripOptions) {
  const latest = useLatest(options);
  const [drag, setDrag] = useState<Drag | null>(null);
  const axis = options.edge === "left" || options.edge === "right" ? "clientX" : "clientY";
  const direction = options.edge === "left" || options.edge === "top" ? -1 : 1;

  useEffect(() => {
    if (!drag) return;
    let size: number | null = null;
    let over = false;
    const move = (event: MouseEvent) => {
      if (over) return;
      const wanted = drag.size + direction * (event[axis] - drag.origin);
      size = Math.round(Math.max(drag.min, Math.min(drag.max, wanted)));
      latest.current.onResize(size);
    };
    // A release also loses the capture, right after: the drag ends at whichever comes first.
    const finish = () => {
      if (over) return;
      over = true;
      setDrag(null);
      if (size !== null) latest.current.onDone?.(size);
    };
    const classes = axis === "clientX" ? ["rs-dragging"] : ["rs-dragging", "rs-rows"];
    document.documentElement.classList.add(...classes);
    window.addEventListener("pointermove", move);
    window.addEventListener("pointerup", finish);
    window.addEventListener("pointercancel", finish);
    // The capture can also end with no release that reaches the page: a menu or another window took the pointer.
    drag.grip.addEventListener("lostpointercapture", finish);
    return () => {
      document.documentElement.classList.remove(...classes);
      window.removeEventListener("pointermove", move);
      window.removeEventListener("pointerup", finish);
      window.removeEventListener("pointercancel", finish);
      drag.grip.removeEventListener("lostpointercapture", finish);
    };
  }, [drag, axis, direction, latest]);

  const onPointerDown = (event: PointerEvent) => {
    if (event.button !== 0) return;
    event.preventDefault();
    event.currentTarget.setPointerCapture?.(event.pointerId);
    setDrag({ grip: event.currentTarget, origin: event[axis], ...options.measure() });
  };

  return { dragging: drag !== null, onPointerDown };
}
