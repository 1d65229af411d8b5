import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { setToken } from "@/shared/service";
import { fakeService, reply } from "@/shared/testing";
import { clearHeroesCache, loadHeroes } from "./cache";
import { heroPromptText, heroRefAttachments, heroRefs, withHero } from "./references";
import { aHero } from "./testing";
import { heroVoiceKey, parseHeroVoice } from "./voice";

const anya = aHero({ refs: ["/a", "/sheet", "/b"], sheet: "/sheet" });
const pictures = (...urls: string[]) => heroRefAttachments(aHero({ name: "чужое" }), urls);

beforeEach(clearHeroesCache);
afterEach(() => vi.useRealTimers());

test.each([
  [{}, "."],
  [{ look: "рыжая девушка" }, ": рыжая девушка."],
  [{ look: "рыжая девушка", note: "в синей куртке" }, ": рыжая девушка. в синей куртке."],
])("the sentence of a hero with %j", (fields, ending) => {
  expect(heroPromptText(aHero(fields))).toBe(`«Аня» - тот же герой, что на фото-референсах${ending}`);
});

test("the sheet leads the references, once", () => {
  expect([4, 1, 0, -1].map((count) => heroRefs(anya, count))).toEqual([["/sheet", "/a", "/b"], ["/sheet"], [], []]);
});

test("a hero fills the free places of a form, and changes nothing when chosen again", () => {
  const form = withHero({ prompt: "в кафе", pictures: pictures("/1", "/a", "/2"), heroes: [] }, anya, 4);
  expect(form?.pictures.map(({ url }) => url)).toEqual(["/1", "/2", "/sheet", "/a"]);
  expect(form?.pictures[3]).toEqual({ name: "Аня-2.jpg", type: "image/jpeg", url: "/a", size: 0 });
  expect(form).toMatchObject({ prompt: `${heroPromptText(anya)}\nв кафе`, heroes: [anya.id] });
  expect(form && withHero(form, anya, 4)).toEqual(form);
  expect(withHero({ prompt: "", pictures: pictures("/1", "/2"), heroes: [] }, anya, 2)).toBeNull();
});

test.each([
  ["", null],
  ["my:v|1", { my: "v|1" }],
  ["tts|a|b", { model: "tts", voice: "a|b" }],
])("the voice %j is read and written back", (key, voice) => {
  expect(parseHeroVoice(key)).toEqual(voice);
  expect(heroVoiceKey(voice)).toBe(key);
});

test("the list is kept for a minute, unless a load is forced", async () => {
  vi.useFakeTimers({ toFake: ["Date"] });
  const service = fakeService({ "GET /api/heroes": { heroes: [anya] } });
  async function requestsAfter(ms: number, force = false) {
    vi.advanceTimersByTime(ms);
    expect(await loadHeroes(force)).toEqual([anya]);
    return service.sent().length;
  }
  expect([
    await requestsAfter(0),
    await requestsAfter(59_999),
    await requestsAfter(1),
    await requestsAfter(0, true),
  ]).toEqual([1, 1, 2, 3]);
});

test("a failure, another session's list and a list overtaken by a change are not served again", async () => {
  const service = fakeService({ "GET /api/heroes": reply(500) });
  expect(await loadHeroes()).toEqual([]);

  service.on("GET /api/heroes", { heroes: [anya] });
  expect(await loadHeroes()).toEqual([anya]);

  await setToken("next account");
  service.on("GET /api/heroes", { heroes: [] });
  const overtaken = loadHeroes();
  clearHeroesCache();
  expect(await overtaken).toEqual([]);

  service.on("GET /api/heroes", { heroes: [anya] });
  expect(await loadHeroes()).toEqual([anya]);
});
