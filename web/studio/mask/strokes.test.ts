import { expect, test } from "vitest";
import { cleared, displaySize, EMPTY_MASK, type MaskHistory, strokeWidth, undone, withStroke } from "./strokes";

const paint = (mask: MaskHistory, width = 1) => withStroke(mask, { erases: false, width, points: [] });
const widths = ({ strokes }: MaskHistory) => strokes.map(({ width }) => width);

test("a photo is fitted to the window but never enlarged, and the brush follows its longer side", () => {
  const window = { width: 1440, height: 900 };
  expect(displaySize({ width: 4000, height: 3000 }, window)).toEqual({ width: 792, height: 594 });
  expect(displaySize({ width: 4400, height: 400 }, window)).toEqual({ width: 1100, height: 100 });
  expect(displaySize({ width: 300, height: 200 }, window)).toEqual({ width: 300, height: 200 });
  expect(strokeWidth(48, { width: 3000, height: 4000 })).toBe(192);
});

test("twenty strokes can be undone", () => {
  const steps = Array.from({ length: 21 }, (_, index) => index);
  expect(widths(steps.reduce(undone, steps.reduce(paint, EMPTY_MASK)))).toEqual([0]);
});

test("only the brush makes a mask ready, and clearing is no step of its own", () => {
  expect(withStroke(EMPTY_MASK, { erases: true, width: 1, points: [] }).painted).toBe(false);
  const mask = undone(cleared([1, 2].reduce(paint, EMPTY_MASK)));
  expect([widths(mask), mask.painted]).toEqual([[1], false]);
});
