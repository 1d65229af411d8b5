// A tab is a native view above the whole page. So the page says where it goes, and has it hidden to draw in its place.
import { type RefObject, useEffect } from "react";
import { type Area, panelOpen, placeTab } from "../browser";

/** Whatever opens over the chat must carry one of these classes, or the tab will cover it. */
const OVERLAY_SELECTORS = ".modal-bg, .modal, .palette, .picker, .ctx, .slash-menu, .overlay";
const LEAST_SIDE = 40;
const MEASURE_MS = 250;

const overlaps = (one: DOMRect, other: DOMRect) =>
  Math.min(one.right, other.right) > Math.max(one.left, other.left) &&
  Math.min(one.bottom, other.bottom) > Math.max(one.top, other.top);

function areaOf(view: Element): Area | null {
  const box = view.getBoundingClientRect();
  const isCovered = [...document.querySelectorAll(OVERLAY_SELECTORS)].some(
    (overlay) => !overlay.closest(".agent-panel") && overlaps(overlay.getBoundingClientRect(), box),
  );
  if (isCovered || box.width < LEAST_SIDE || box.height < LEAST_SIDE) return null;
  return { x: Math.round(box.x), y: Math.round(box.y), width: Math.round(box.width), height: Math.round(box.height) };
}

/** Keeps the active tab over the element for as long as that is mounted. */
export function useTabPlacement(view: RefObject<HTMLElement | null>): void {
  useEffect(() => {
    const element = view.current;
    if (!element) return;
    let sent: string | undefined;
    const report = () => {
      const area = areaOf(element);
      if (JSON.stringify(area) === sent) return;
      sent = JSON.stringify(area);
      void placeTab(area);
    };

    const sizes = new ResizeObserver(report);
    sizes.observe(element);
    sizes.observe(document.documentElement);
    window.addEventListener("resize", report);
    // Nothing announces an overlay, or a move that keeps the size.
    const timer = setInterval(report, MEASURE_MS);
    // The agent opens its panel to be watched, and the tabs may lie in the panel of another window by then.
    const stopClaiming = panelOpen.subscribe(() => {
      if (!panelOpen.get()) return;
      sent = undefined;
      report();
    });
    report();

    return () => {
      stopClaiming();
      sizes.disconnect();
      window.removeEventListener("resize", report);
      clearInterval(timer);
      void placeTab(null);
    };
  }, [view]);
}
