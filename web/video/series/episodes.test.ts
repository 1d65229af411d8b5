import { expect, test } from "vitest";
import type { Series, SeriesEpisode } from "./api";
import { episodeStatusText, isBeingShot, seriesSummary } from "./episodes";

const episodes = (count: number, status?: string): SeriesEpisode[] =>
  Array.from({ length: count }, (_, index) => ({ n: index + 1, title: "", synopsis: "", status }));
const series = (count: number, heroes: string[] = []): Series => ({
  id: "s",
  title: "",
  logline: "",
  duration: 45,
  format: "9:16",
  heroes: heroes.map((name) => ({ id: name, name })),
  episodes: [...episodes(count - 1), { n: count, title: "", synopsis: "", status: "done" }],
});

test.each([
  [series(1), "1 серия · снято 1"],
  [series(3, ["Аня", "Барсик"]), "3 серии · снято 1 · Аня, Барсик"],
  [series(11), "11 серий · снято 1"],
])("a card sums up its series", (shown, text) => {
  expect(seriesSummary(shown)).toBe(text);
});

test.each([
  ["running", 41.6, "снимается 42%"],
  ["running", undefined, "снимается"],
  ["queued", 10, "в очереди"],
  ["cancelling", undefined, "отменяется"],
  ["paused", undefined, "paused"],
])("an episode in %s with progress %s reads %s", (status, progress, text) => {
  expect(episodeStatusText(status, progress)).toBe(text);
});

test("only a queued or running episode keeps the page polling", () => {
  const statuses = ["draft", "queued", "running", "cancelling", "done", "error", undefined];
  expect(statuses.filter((status) => isBeingShot(episodes(1, status)[0] as SeriesEpisode))).toEqual([
    "queued",
    "running",
  ]);
});
