import { expect, test } from "vitest";
import type { MediaDescriptor, MediaKind } from "@/shared/catalog";
import { resultFileName } from "../files/results";
import { modelOfKind } from "../session/models";
import { modelCapabilities } from "./capabilities";
import { studioAccentVars } from "./colours";
import { formatCredits } from "./credits";

const withMedia = (kind: MediaKind, media: MediaDescriptor) => ({ ...modelOfKind(kind, ""), media });

test.each([
  ["image", "#111111", "#F5F5F5", "#9A9A9A", ["#E0559E", "#8B5CF6", "#fff"]],
  ["video", "#3B6FE0", "#8AB4F8", "#C58AF9", ["#8AB4F8", "#C58AF9", "#121212"]],
  ["image", "#2E2E2E", "#D4F36B", "#121212", ["#D4F36B", "#E0559E", "#121212"]],
  ["voice", "#3B6FE0", "red", "#9B9BA8", ["#3B6FE0", "#0EA5A4", "#fff"]],
] as const)("the accents of a %s model in %s with the skin %s, %s", (kind, color, c1, c2, accents) => {
  const skin = { product: "", cta: "", placeholder: "", c1, c2 };
  expect(Object.values(studioAccentVars({ ...withMedia(kind, { skin }), color }))).toEqual(accents);
});

test("capabilities come in order, nine at most", () => {
  const video = withMedia("video", {
    durations: [4, 8, 6],
    resolutions: ["720p", "4K"],
    resolution: "со звуком",
    i2v: true,
    frames: ["first", "firstlast", "refs"],
    maxRefs: 3,
  });
  expect(modelCapabilities(video).join("; ")).toBe(
    "До 8 секунд; 4K; Звук и речь; Первый и последний кадр; До 3 референсов",
  );
  const short = withMedia("video", { durations: [21], frames: ["refs"], maxRefs: 1 });
  expect(modelCapabilities(short)).toEqual(["До 21 секунды", "До 1 референса"]);
  expect(modelCapabilities(withMedia("image", { maxImages: 21 }))).toEqual(["До 21 варианта"]);
  expect(modelCapabilities(modelOfKind("music", "suno")).slice(5)).toEqual([
    "Продлить",
    "Кавер",
    "Вокал и минус",
    "Все дорожки",
  ]);
  expect(modelCapabilities(modelOfKind("image", "ideogram-edit"))).toEqual([
    "Баланс / Быстро / Качество",
    "Замена области по маске",
  ]);
});

test("a price has one decimal and no grouping", () => {
  expect([0.05, 12.25, 60, 1234.56].map(formatCredits)).toEqual(["0,1", "12,3", "60", "1234,6"]);
});

test.each([
  ["", "/a", "video", /^qorn-\d+\.mp4$/],
  ["???", "/a", "image", /^qorn-\d+\.png$/],
  ["../.a", "/a", "image", /^a\.png$/],
  ["a/b:c ", "/a.WAV?x=1", "audio", /^abc\.wav$/],
  ["я".repeat(80), "/a.wav/b", "audio", /^я{60}\.mp3$/],
])("the file name for %j at %s", (title, url, type, name) => {
  expect(resultFileName(title, url, type)).toMatch(name);
});
