import { expect, test } from "vitest";
import { clipCaption, clipFileName, clipPlace, maxClipCount } from "./clips";

test("a source gives a clip for each half minute, from one to ten", () => {
  expect([20, 75, 2400].map(maxClipCount)).toEqual([1, 2, 10]);
});

test("a clip is numbered from one wherever it is named", () => {
  const clip = { i: 8, url: "/clip", start: 65, end: 127.6, title: "Как? Так", description: "О главном" };
  expect(clipPlace(clip)).toBe("Клип 9 · 1:05-2:08 · 63 с");
  expect(clipFileName(clip)).toBe("09 Как Так.mp4");
  expect(clipCaption(clip)).toBe("Как? Так\n\nО главном");
});
