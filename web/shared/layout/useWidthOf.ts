import { type RefObject, useLayoutEffect, useState } from "react";

/** The element's width, following every change of it; 0 until it is laid out. Measured before the first paint. */
export function useWidthOf(element: RefObject<HTMLElement | null>): number {
  const [width, setWidth] = useState(0);
  useLayoutEffect(() => {
    const shown = element.current;
    if (!shown) return;
    setWidth(shown.offsetWidth);
    const observer = new ResizeObserver(() => setWidth(shown.offsetWidth));
    observer.observe(shown);
    return () => observer.disconnect();
  }, [element]);
  return width;
}
