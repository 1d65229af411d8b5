import type { KeyboardEvent } from "react";

const STEPS: Record<string, number> = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 };

/**
 * For the `onKeyDown` of a group of buttons: an arrow key moves the focus round the group, or round those of its
 * buttons that `among` selects. Returns where it went.
 */
export function moveFocusByArrow(event: KeyboardEvent, among = "button"): HTMLButtonElement | undefined {
  const step = STEPS[event.key];
  if (!step) return undefined;
  event.preventDefault();
  const buttons = [...event.currentTarget.querySelectorAll<HTMLButtonElement>(`:is(${among}):enabled`)];
  const from = buttons.indexOf(event.target as HTMLButtonElement);
  const next = buttons.at((from + step) % buttons.length);
  next?.focus();
  return next;
}
