import { type RefObject, useEffect } from "react";
import { resizeQuick } from "@/shared/desktop";

/** The box's margin on both sides, and a little for its shadow. */
const SURROUND_PX = 24;

/** Keeps the window as high as the box, whatever makes that grow: a line of text, a picture, a formula. */
export function useFitWindow(box: RefObject<HTMLElement | null>) {
  useEffect(() => {
    const element = box.current;
    if (!element) return;
    const observer = new ResizeObserver(() => {
      void resizeQuick(Math.ceil(element.getBoundingClientRect().height) + SURROUND_PX);
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [box]);
}
