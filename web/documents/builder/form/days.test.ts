import { expect, test } from "vitest";
import { monthPage, readDay } from "./days";

test.each([
  ["5.3.2026", "2026-03-05"],
  ["31122026", "2026-12-31"],
  ["29.02.2028", "2028-02-29"],
  ["29.02.2026", ""],
  ["01.13.2026", ""],
  ["01.01.20", ""],
  ["", ""],
])("typed %j is the day %j", (text, day) => expect(readDay(text)).toBe(day));

test("a month's page starts on a Monday, also when the month starts on a Sunday or the year turns", () => {
  const { title, days } = monthPage("2025-12-31", 2);
  expect([title, days[0], days[6], days.at(-1)]).toEqual(["февраль 2026", "2026-01-26", "2026-02-01", "2026-03-08"]);
});
