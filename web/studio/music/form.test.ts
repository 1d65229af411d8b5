import { expect, test } from "vitest";
import type { ModelRecord } from "@/shared/catalog";
import { aMessage } from "@/shared/testing";
import { modelOfKind } from "../session/models";
import type { MusicOptions } from "../session/types";
import { trackMeta, trackTitle, trackTooltip } from "./captions";
import {
  attachmentsToSend,
  fineOptionCount,
  firstGap,
  fitToModel,
  type MusicForm,
  optionsToSend,
  restoreToForm,
  tracksText,
} from "./form";

const suno = modelOfKind("music", "suno");
const lyria = modelOfKind("music", "lyria-3");
const sfx = modelOfKind("music", "sfx");
const singer: ModelRecord = { ...sfx, name: "Певец", media: { lyrics: "required" } };

const ownTrack = { name: "demo.mp3", type: "audio/mpeg", url: "/demo.mp3", size: 1 };
const EMPTY: MusicForm = { description: "", mode: "simple" };
const TUNING = { vocal: "f", styleWeight: 0, weirdness: 1, variety: 0 } as const;
const FILLED: MusicForm = {
  ...EMPTY,
  ...TUNING,
  style: " рок ",
  lyrics: " ля ",
  title: " Дом ",
  exclude: " бас ",
  length: 30,
};
const SIMPLE = { version: "V6", style: "рок", exclude: "бас" };
const WIDE = { ...SIMPLE, ...TUNING, title: "Дом" };

const generation = (params: MusicOptions & { action?: object }, content = "о море") => ({
  q: aMessage({ role: "user", content, params: { ...params }, attachments: [ownTrack] }),
  a: aMessage({ model_id: "suno" }),
});

test.each<[ModelRecord, Partial<MusicForm>, MusicOptions]>([
  [suno, {}, { ...SIMPLE, instrumental: false }],
  [suno, { mode: "custom", input: "vocals" }, { ...WIDE, instrumental: false, lyrics: "ля", length: 30 }],
  [suno, { mode: "custom", instrumental: true }, { ...WIDE, instrumental: true, length: 30 }],
  [suno, { mode: "track" }, { ...WIDE, instrumental: false, lyrics: "ля", input: "cover" }],
  [suno, { mode: "track", input: "vocals" }, { ...WIDE, lyrics: "ля", input: "vocals" }],
  [suno, { mode: "track", input: "instrumental" }, { ...WIDE, input: "instrumental" }],
  [lyria, { mode: "custom", version: "V6" }, { instrumental: false, style: "рок" }],
  [sfx, { mode: "track", instrumental: true }, { style: "рок" }],
])("options that apply, case %#", (model, change, sent) => {
  expect(optionsToSend(fitToModel({ ...FILLED, ...change }, model), model)).toEqual(sent);
});

test.each<[ModelRecord, Partial<MusicForm>, string | undefined]>([
  [suno, { description: " ", style: "рок" }, "Опишите песню"],
  [suno, { mode: "custom", style: "рок" }, undefined],
  [suno, { mode: "track", description: "о море" }, "Загрузите свой трек"],
  [suno, { mode: "track", ownTrack }, undefined],
  [singer, { lyrics: " 123456789 " }, "Певец поёт только по тексту - напишите его или нажмите «Написать текст»"],
  [singer, { lyrics: "1234567890" }, undefined],
])("what the form still needs, case %#", (model, change, gap) => {
  expect(firstGap(fitToModel({ ...EMPTY, ...change }, model), model)).toBe(gap);
});

test("a zero counts as a fine option, and a cleared text does not", () => {
  expect(fineOptionCount({ ...EMPTY, exclude: "", variety: 0, style: "рок" })).toBe(1);
});

test("a past generation is restored as far as the chosen model takes it", () => {
  const past = generation({ version: "V6_WILD", input: "extend", lyrics: "ля", style: "рок" });
  const forSuno = restoreToForm(EMPTY, suno, past);
  expect(forSuno).toMatchObject({ mode: "track", input: "extend", version: "V6_WILD", description: "о море" });
  expect(attachmentsToSend(forSuno)).toEqual([ownTrack]);

  const forEffects = restoreToForm(EMPTY, sfx, past);
  expect([optionsToSend(forEffects, sfx), attachmentsToSend(forEffects)]).toEqual([{ style: "рок" }, []]);
  expect(fitToModel(forEffects, suno)).toMatchObject({ mode: "simple", ownTrack: undefined });

  const sung = generation({ lyrics: "ля" });
  expect([suno, lyria].map((model) => restoreToForm(EMPTY, model, sung).mode)).toEqual(["custom", "simple"]);
});

test.each([
  ["Волна", generation({ title: "Дом", style: "рок" }), "Волна", "рок · 1:05"],
  ["Трек", generation({ title: "Дом", instrumental: true }), "Дом", `${suno.name} · 1:05 · без вокала`],
  ["Трек", generation({ style: "рок", action: { type: "cover" } }), "Кавер", "Кавер · 1:05"],
  [undefined, generation({ style: "рок" }, "я".repeat(61)), `${"я".repeat(59)}…`, "рок · 1:05"],
  [undefined, generation({}, `Песня ${"о море ".repeat(9)}`), `Песня ${"о море ".repeat(7)}о…`, `${suno.name} · 1:05`],
])("a track's captions, case %#", (title, g, shownTitle, meta) => {
  const item = { type: "audio", url: "/a.mp3", title, ref: { dur: 65 } } as const;
  expect([trackTitle(g, item), trackMeta(g, item)]).toEqual([shownTitle, meta]);
  expect(trackTooltip(g, item)).toBe(shownTitle.endsWith("…") ? g.q.content.trim() : undefined);
});

test("a generation tells how many tracks it brings", () => {
  expect([1, 2, 5].map(tracksText)).toEqual(["Придёт один трек", "Придут 2 варианта", "Придут 5 вариантов"]);
});
