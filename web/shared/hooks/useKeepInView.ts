import { type RefObject, useLayoutEffect } from "react";

const MARGIN = 8;
/** With less room than this the list would be useless, so it rather overflows. */
const LEAST_HEIGHT = 200;

/** The part of the window in which the element can be seen, given the ancestors that clip it. */
function visibleArea(element: Element) {
  const boxes = [new DOMRect(0, 0, innerWidth, innerHeight)];
  for (let parent = element.parentElement; parent; parent = parent.parentElement) {
    if (getComputedStyle(parent).overflow !== "visible") boxes.push(parent.getBoundingClientRect());
  }
  return {
    left: Math.max(...boxes.map(({ left }) => left)) + MARGIN,
    top: Math.max(...boxes.map(({ top }) => top)) + MARGIN,
    right: Math.min(...boxes.map(({ right }) => right)) - MARGIN,
    bottom: Math.min(...boxes.map(({ bottom }) => bottom)) - MARGIN,
  };
}

function fitInView(popover: HTMLElement, anchor: "top" | "bottom"): void {
  const { style } = popover;
  const area = visibleArea(popover);
  style.left = "";
  style.maxWidth = `${area.right - area.left}px`;
  const box = popover.getBoundingClientRect();
  style.left = `${Math.min(0, area.right - box.right)}px`;
  const room = anchor === "top" ? box.bottom - area.top : area.bottom - box.top;
  style.setProperty("--room", `${Math.max(LEAST_HEIGHT, room)}px`);
}

/** Narrows, shifts and shortens a popover that a small window or a side panel would cut off. */
export function useKeepInView(popover: RefObject<HTMLElement | null>, anchor: "top" | "bottom"): void {
  useLayoutEffect(() => {
    const place = () => popover.current && fitInView(popover.current, anchor);
    place();
    window.addEventListener("resize", place);
    return () => window.removeEventListener("resize", place);
  }, [popover, anchor]);
}
