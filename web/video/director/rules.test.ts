import { describe, expect, test } from "vitest";
import type { Hero } from "@/studio";
import { joinCast, mentionedHeroes, recastScene, toggleInCast } from "./cast/cast";
import { defaultOptions, formatChange, withJobOptions } from "./options";
import { heroMode, listSceneModels, shotDuration } from "./sceneModels";
import { lengthChoices, toggleInFrame, withSpeaker } from "./script/scenes";
import { aJob, aScene } from "./testing";
import { failureOf, missingScenesText, progressTitle } from "./texts";

const hero = (name: string): Hero => ({
  id: name,
  name,
  kind: "person",
  refs: ["/photo"],
  sheet: null,
  look: "",
  note: "",
  voice: null,
});
const castOf = (...names: string[]) => joinCast([], names.map(hero));

describe("the cast", () => {
  test.each([
    ["@аня и @Оля идут", ["Аня", "Оля"]],
    ["@Аняша и @Оля2", []],
    ["Привет, @Алёна", ["Алена"]],
    ["@Котик встречает @Кот", ["Кот", "Котик"]],
  ])("%s mentions %j", (idea, names) => {
    const heroes = ["Аня", "Оля", "Олег", "Алена", "Кот", "Котик"].map(hero);
    expect(mentionedHeroes(idea, heroes).map(({ name }) => name)).toEqual(names);
  });

  test("takes no fourth hero, and puts a hero's sheet first", () => {
    const full = castOf("А", "Б", "В");
    expect(toggleInCast(full, hero("Г"))).toEqual(full);
    const drawn = { ...hero("А"), refs: ["/photo", "/sheet"], sheet: "/sheet" };
    expect(joinCast([], [drawn])).toEqual([{ id: "А", name: "А", refs: ["/sheet", "/photo"] }]);
  });

  test.each([
    [
      { hero: true, who: [0], speaker: 0 },
      { hero: false, who: [], speaker: null },
    ],
    [
      { hero: true, who: [0, 1], speaker: 1 },
      { hero: true, who: [0], speaker: 0 },
    ],
  ])("dropping the first of two heroes turns %j into %j", (before, after) => {
    expect(recastScene(aScene(before), castOf("А", "Б"), castOf("Б"))).toEqual(aScene(after));
  });

  test("a speaker is in frame, and falls silent on leaving it", () => {
    const speaking = withSpeaker(aScene({ who: [2] }), 0);
    expect(speaking).toMatchObject({ who: [0, 2], hero: true, speaker: 0 });
    expect(toggleInFrame(toggleInFrame(speaking, 0), 2)).toMatchObject({ who: [], hero: false, speaker: null });
  });
});

describe("scene models", () => {
  const models = listSceneModels();

  test.each([
    [{ frames: ["refs"], maxRefs: 3 }, "refs"],
    [{ frames: ["refs"], maxRefs: 3, refsNote: "8 секунд", i2v: true }, "keyframe"],
    [{ frames: ["refs"], i2v: true }, "keyframe"],
    [{}, "none"],
  ] as const)("%j takes a hero by %s", (media, mode) => expect(heroMode(media)).toBe(mode));

  test("a scene is no longer than the model shoots, and is cut from the next length", () => {
    expect([5, 6, 9].map((seconds) => shotDuration([8, 4, 6], seconds))).toEqual([6, 6, 8]);
    expect(lengthChoices([4, 6, 8], 6).at(-1)).toBe(8);
    expect(lengthChoices([4, 6, 8], 10).slice(-2)).toEqual([8, 10]);
  });

  test("a format that the model lacks brings another model, without the old one's quality", () => {
    const model = models.find(({ aspects }) => !aspects.includes("1:1"))?.id;
    const change = formatChange({ ...defaultOptions(models), model, resolution: "8K" }, "1:1", models);
    const fitting = models.find(({ aspects }) => aspects.includes("1:1"));
    expect(change).toStrictEqual({ format: "1:1", model: fitting?.id, resolution: undefined });
  });

  test("a job inherits no heroes or voice from the one before", () => {
    const before = { ...defaultOptions(models), cast: castOf("А"), myVoice: "v", lipsync: true };
    expect(withJobOptions(before, { idea: "Другая" })).toMatchObject({
      idea: "Другая",
      cast: null,
      myVoice: null,
      lipsync: false,
    });
  });
});

test.each([
  ["Отменено", { title: "Съёмка отменена", reason: "", isRefunded: true }],
  ["Отменено. Списано 120 кредитов", { title: "Съёмка отменена", reason: "Списано 120 кредитов", isRefunded: false }],
  ["Сбой", { title: "Не получилось", reason: "Сбой", isRefunded: true }],
])("the failure %s is explained", (error, failure) => expect(failureOf(aJob({ error }))).toEqual(failure));

test("repairs and missing scenes are worded by their kind and number", () => {
  expect(progressTitle(aJob({ stage: "voice:1/2", redo: [0], redoMode: "voice" }))).toBe(
    "Переозвучка: озвучиваю реплику 1 из 2",
  );
  expect(missingScenesText(5)).toMatch(/^5 сцен не снялись - ролик собран без них, кредиты за них/);
});
