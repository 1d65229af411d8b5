import { expect, test, vi } from "vitest";
import {
  clipText,
  creditsText,
  folded,
  formatDuration,
  formatFileSize,
  formatShortDate,
  formatSize,
  pluralRu,
} from ".";

test.each([
  ["one", [1, 21, 101, -1]],
  ["few", [2, 3, 4, 22, -3, 0.5, 1.5, 5.3]],
  ["many", [0, 5, 11, 12, 14, 111, 112, -11]],
])("the plural form %s is taken by %j", (form, numbers) => {
  for (const n of numbers) expect(pluralRu(n, "one", "few", "many")).toBe(form);
});

test("a typed word matches whatever its case and its «ё»", () => {
  expect(folded("Ёлка у ЁЖИКА")).toBe(folded("елка у ежика"));
});

test("counts are grouped so that they never break across lines", () => {
  expect(creditsText(1500)).toBe("1\u00a0500 кредитов");
});

test("durations round before they split", () => {
  expect([0, 59.6, 187, 3599.5, 3787].map(formatDuration)).toEqual(["0:00", "1:00", "3:07", "1:00:00", "1:03:07"]);
});

test("sizes never round down to nothing", () => {
  expect([undefined, 0, 10, 2 ** 20, 3.44 * 2 ** 20].map(formatFileSize)).toEqual(["", "", "1 КБ", "1 МБ", "3,4 МБ"]);
  expect([10, 340 * 2 ** 20, 2 ** 30].map(formatSize)).toEqual(["1 МБ", "340 МБ", "1,0 ГБ"]);
});

test("a short date names the year only when it is another one", () => {
  vi.setSystemTime(new Date(2026, 5, 1));
  expect(formatShortDate(new Date(2026, 2, 5))).toBe("5 мар.");
  expect(formatShortDate(new Date(2024, 2, 5))).toBe("5 мар. 2024");
});

test.each([
  ["Песня про море", "Песня про море"],
  ["Песня  про\nморе и про лето у самой воды", "Песня про море и…"],
  ["Песня про море, про лето", "Песня про море…"],
  ["Песня про море, и про лето", "Песня про море, и…"],
  ["Песня про морские волны", "Песня про морские…"],
  ["Песняпроморепролетоусамойводы", "Песняпроморепроле…"],
  ["😀".repeat(20), `${"😀".repeat(17)}…`],
])("%j is clipped to %j at 18 characters", (text, clipped) => {
  expect(clipText(text, 18)).toBe(clipped);
  expect([...clipped].length).toBeLessThanOrEqual(18);
});
