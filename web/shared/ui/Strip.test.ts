import { expect, test } from "vitest";
import { keepChosenInView } from "./Strip";

/** A row 300 px wide scrolled to `scrollLeft`, whose chosen item spans `from` to `to` of its content. */
function rowWith(from: number, to: number, scrollLeft: number) {
  const row = { clientWidth: 300, scrollLeft } as { clientWidth: number; scrollLeft: number };
  const chosen = { getBoundingClientRect: () => ({ left: from - row.scrollLeft, right: to - row.scrollLeft }) };
  return Object.assign(row, {
    getBoundingClientRect: () => ({ left: 0, right: 300 }),
    querySelector: () => chosen,
  }) as unknown as HTMLElement;
}

test.each([
  // Under the fade at the far side, or just beyond it: it comes clear of the arrow.
  { from: 200, to: 290, scrollLeft: 0, seen: 30 },
  { from: 400, to: 480, scrollLeft: 0, seen: 220 },
  // Under the fade at the near side.
  { from: 110, to: 200, scrollLeft: 100, seen: 70 },
  // Clear of both: the row stays.
  { from: 150, to: 250, scrollLeft: 100, seen: 100 },
])(
  "a chosen item from $from to $to, the row scrolled to $scrollLeft, is seen clear of the arrows",
  ({ from, to, scrollLeft, seen }) => {
    const row = rowWith(from, to, scrollLeft);
    keepChosenInView(row);
    expect(row.scrollLeft).toBe(seen);
  },
);
