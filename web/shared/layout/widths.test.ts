import { describe, expect, test } from "vitest";
import { columnLiesOver, historyLiesOver, keepsRoom } from ".";

describe("the chat history lies over the chat", () => {
  // The window's width, and whether the history lies over the chat without a side panel and with one open.
  test.each([
    [1920, false, false],
    [1280, false, false],
    [1232, false, false],
    [1231, false, true],
    [960, false, true],
    [830, false, true],
    [829, true, true],
    [720, true, true],
    [480, true, true],
  ])("at %i px: %s, and with a panel open: %s", (width, over, overWithPanel) => {
    expect(historyLiesOver(width)).toBe(over);
    expect(historyLiesOver(width, true)).toBe(overWithPanel);
  });
});

// The room that a column shares with its pane, the column's width, and whether it lies over the pane.
test.each([
  ["the code editor beside its files, at 1280 px", 1280 - 384 - 48, 240, false],
  ["the code editor beside its files, at 960 px", 960 - 360 - 48, 240, true],
  ["the code editor beside files dragged narrow, at 1100 px", 1100 - 360 - 48, 160, false],
  ["a site's preview beside its chat, at 960 px", 960 - 86, 360 + 8, false],
  ["a site's preview beside its chat, at 720 px", 720 - 86, 280 + 8, true],
  ["a pane not laid out yet", 0, 240, false],
])("%s: %i px shared with a %i px column, which lies over: %s", (_, width, side, over) => {
  expect(columnLiesOver(width, side)).toBe(over);
});

test.each([
  [1000, 300, 480, true],
  [780, 300, 480, true],
  [779, 300, 480, false],
])("a %i px area with a %i px side keeps %i: %s", (width, side, least, keeps) => {
  expect(keepsRoom(width, side, least)).toBe(keeps);
});
