import { expect, test } from "vitest";
import { historyLiesOver, keepsRoom } from ".";

test.each([
  [1280, false],
  [960, false],
  [830, false],
  [829, true],
  [720, true],
  [480, true],
])("at %i px the chat history lies over the chat: %s", (width, over) => {
  expect(historyLiesOver(width)).toBe(over);
});

test.each([
  [1000, 300, 480, true],
  [780, 300, 480, true],
  [779, 300, 480, false],
])("a %i px area with a %i px side keeps %i: %s", (width, side, least, keeps) => {
  expect(keepsRoom(width, side, least)).toBe(keeps);
});
