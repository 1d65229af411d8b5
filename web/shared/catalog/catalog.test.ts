import { describe, expect, test } from "vitest";
import {
  actionPrice,
  actionsFor,
  MODEL_BY_ID,
  MODELS,
  type ModelRecord,
  mediaPrice,
  modelsOfKind,
  priceLabel,
  TOPICS,
  voicePrice,
} from ".";

function model(id: string): ModelRecord {
  const record = MODEL_BY_ID[id];
  if (!record) throw new Error(`no model ${id}`);
  return record;
}

function tally(values: readonly string[]) {
  const counts: Record<string, number> = {};
  for (const value of values) counts[value] = (counts[value] ?? 0) + 1;
  return counts;
}

describe("the shipped catalogue", () => {
  test("holds every model once, by kind, bucket and capability", () => {
    expect(Object.keys(MODEL_BY_ID)).toHaveLength(MODELS.length);
    expect(tally(MODELS.map(({ bucket }) => bucket))).toEqual({ fast: 59, top: 49, premium: 12, media: 56 });
    expect(tally(MODELS.flatMap(({ caps }) => caps))).toEqual({
      text: 120,
      code: 89,
      vision: 76,
      reasoning: 45,
      files: 36,
      search: 6,
      image: 26,
      video: 20,
      music: 3,
      voice: 7,
    });
    expect(new Set(MODELS.map(({ vendor }) => vendor)).size).toBe(36);
    expect(MODELS.filter(({ popular }) => popular)).toHaveLength(13);
    expect(MODEL_BY_ID.constructor).toBeUndefined();
  });

  test("every media model states all its switches, its prices and its look", () => {
    const switches = ["audio", "refs", "i2v", "instrumental", "seed", "audioToggle", "advanced", "noPrompt"];
    switches.push("negative", "speed", "stability", "emotion", "styleNote", "preview");
    for (const { id, kind, media } of MODELS.filter((record) => record.kind !== "text")) {
      const stated = switches.filter((name) => typeof media?.[name as keyof typeof media] === "boolean");
      expect([id, stated.length, Boolean(media?.prices), Object.keys(media?.skin ?? {})]).toEqual([
        id,
        14,
        true,
        ["product", "cta", "placeholder", "c1", "c2"],
      ]);
      const actionKeys = media?.actions?.flatMap((action) => Object.keys(action.prices ?? {})) ?? [];
      expect(
        actionKeys.filter((key) => !/^[^|]*\|[^|]*\|[^|]*\|[an]$/.test(key)),
        id,
      ).toEqual([]);
      if (kind !== "voice") continue;
      const steps = Object.keys(media?.charPrices ?? {}).map(Number);
      const maxChars = media?.maxChars ?? 5000;
      expect(steps, id).toEqual(Array.from({ length: maxChars / 100 }, (_, index) => (index + 1) * 100));
      expect([50, 80, 150], id).toContain(steps.length);
    }
  });

  test("topics name only models that are suited to them", () => {
    const misfits = TOPICS.flatMap(({ key, models }) => models.filter(({ id }) => !model(id).caps.includes(key)));
    expect(misfits).toEqual([]);
  });

  test("every combination that a picture or video model offers has a price of its own", () => {
    for (const record of [...modelsOfKind("image"), ...modelsOfKind("video")]) {
      const { durations = [undefined], resolutions = [undefined], maxImages = 1 } = record.media ?? {};
      const withoutFallback = { ...record, weight: 0 };
      for (const duration of durations)
        for (const resolution of resolutions)
          for (let count = 1; count <= maxImages; count++)
            for (const audio of [true, false])
              expect(mediaPrice(withoutFallback, { duration, resolution, count, audio }), record.id).toBeGreaterThan(0);
    }
  });
});

describe("prices", () => {
  test.each([
    ["gpt-6.1", "топ ×0,5"],
    ["glm-5.3", "быстрая ×2"],
    ["gpt-6-astra", "рассуждения ×2,5"],
    ["claude-sonnet-5.5", "топ"],
    ["veo-3.1-lite", "60 кр."],
  ])("%s is labelled %s", (id, label) => expect(priceLabel(model(id))).toBe(label));

  test("a label groups digits and shows an unknown bucket as it is", () => {
    expect(priceLabel({ ...model("kling-3"), weight: 1505 })).toBe("1\u00a0505 кр.");
    expect(priceLabel({ ...model("gpt-6.1"), bucket: "beta" })).toBe("beta ×0,5");
  });

  test.each([
    ["kling-3", { duration: 10, resolution: "1080p", audio: false }, 403],
    ["kling-3", { duration: 10 }, 453],
    ["kling-3", { duration: 7 }, 227],
    ["gpt-image", { resolution: "2K", count: 3 }, 60],
    ["veo-3.1-lite", { resolution: "4K", audio: false, count: 2 }, 299],
    ["suno", {}, 24],
  ])("%s with %o costs %d", (id, settings, credits) => expect(mediaPrice(model(id), settings)).toBe(credits));

  test.each([
    ["elevenlabs-v3", 3, 28, 140],
    ["minimax-speech", 4, 40, 200],
    ["gemini-tts", 2, 5, 39],
    ["grok-tts", 1, 6, 90],
    ["gemini-tts-lite", 2, 4, 26],
    ["elevenlabs-turbo", 2, 12, 60],
    ["elevenlabs-v2", 3, 24, 120],
  ])("%s charges by the next step of 100 characters", (id, first, thousand, last) => {
    expect([0, 901, 1000, 99_999].map((length) => voicePrice(model(id), length))).toEqual([
      first,
      thousand,
      thousand,
      last,
    ]);
    expect(model(id).weight).toBe(thousand);
  });

  test.each([
    ["veo-3.1-lite", { task: "t", res: "720p" }, ["extend", "4k"]],
    ["veo-3.1-lite", { task: "t", res: "4K", sound: false }, ["extend"]],
    ["veo-3.1-lite", { res: "720p" }, []],
    ["grok-imagine", { task: "t", res: "1080p" }, []],
    ["suno", { task: "t" }, []],
    ["suno", { task: "t", audio: "a" }, ["extend", "cover", "stems", "stems12", "wav", "video"]],
  ])("a result of %s with %o offers %o", (id, ref, actions) => {
    expect(actionsFor(model(id), ref).map((action) => action.id)).toEqual(actions);
  });

  test("an action defaults to its shortest length and its highest target", () => {
    const ref = { task: "t", res: "720p" };
    const actions = actionsFor(model("grok-imagine"), ref);
    expect(actions.map((action) => actionPrice(action, ref))).toEqual([54, 40]);
    expect(actions.map((action) => actionPrice(action, ref, 10))).toEqual([90, null]);
  });
});
