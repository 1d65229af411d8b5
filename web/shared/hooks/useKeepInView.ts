import { type RefObject, useLayoutEffect } from "react";

type Side = "top" | "bottom";

const MARGIN = 8;
/** With less room than this a popover looks for more on the other side. */
const COMFORTABLE_HEIGHT = 240;
/** With less room than this the list would be useless, so it rather overflows. */
const LEAST_HEIGHT = 140;

const BESIDE_OPENER = "calc(100% + 6px)";
const PLACES = { top: { top: "auto", bottom: BESIDE_OPENER }, bottom: { top: BESIDE_OPENER, bottom: "auto" } };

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

function fitInView(popover: HTMLElement, anchor: Side): void {
  const { style } = popover;
  const area = visibleArea(popover);
  Object.assign(style, { top: "", bottom: "", left: "", maxWidth: `${area.right - area.left}px` });
  style.left = `${Math.min(0, area.right - popover.getBoundingClientRect().right)}px`;

  function roomOn(side: Side): number {
    const box = popover.getBoundingClientRect();
    return side === "top" ? box.bottom - area.top : area.bottom - box.top;
  }

  let room = roomOn(anchor);
  if (room < COMFORTABLE_HEIGHT) {
    const otherSide = anchor === "top" ? "bottom" : "top";
    Object.assign(style, PLACES[otherSide]);
    if (roomOn(otherSide) > room) room = roomOn(otherSide);
    else Object.assign(style, { top: "", bottom: "" });
  }
  style.setProperty("--room", `${Math.max(LEAST_HEIGHT, room)}px`);
}

/**
 * Narrows and shifts a popover that a small window or a side panel would cut off, and turns it to the other side of its
 * opener if it must. Its style sheet shortens it to `--room`.
 */
export function useKeepInView(popover: RefObject<HTMLElement | null>, anchor: Side): void {
  useLayoutEffect(() => {
    const place = () => popover.current && fitInView(popover.current, anchor);
    place();
    window.addEventListener("resize", place);
    return () => window.removeEventListener("resize", place);
  }, [popover, anchor]);
}
