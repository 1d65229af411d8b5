import { expect, test } from "vitest";
import { findModel } from "@/shared/catalog";
import { fitToModel, type PictureMode, type VideoForm } from "./form";

const pictures = (count: number) =>
  Array.from({ length: count }, (_, n) => ({ name: `${n}.png`, type: "image/png", url: `/${n}`, size: 1 }));

function fitted(pictureMode: PictureMode, count: number, modelId: string) {
  const model = findModel(modelId);
  if (!model) throw new Error(`No model ${modelId}`);
  const form: VideoForm = { prompt: "", pictureMode, pictures: pictures(count), heroes: ["h"], duration: 8 };
  const { pictureMode: mode, pictures: kept, heroes, duration } = fitToModel(form, model);
  return { mode, kept: kept.length, heroes, duration };
}

test.each([
  ["a last frame stays with a model that takes one", "frames", 2, "kling-3", { mode: "frames", kept: 2 }],
  ["a model without a last frame keeps the first", "frames", 2, "hailuo-h3-turbo", { mode: "frames", kept: 1 }],
  ["references stay with a model that takes them", "refs", 3, "seedance-2", { mode: "refs", kept: 3, heroes: ["h"] }],
  // A second reference was never chosen as a last frame.
  ["references become the first frame alone", "refs", 3, "kling-3", { mode: "frames", kept: 1, heroes: [] }],
  ["a text-only model drops every picture", "frames", 1, "kling-3-turbo", { mode: "text", kept: 0, heroes: [] }],
  ["references to Veo are only 8 seconds long", "refs", 1, "veo-3.1-lite", { mode: "refs", duration: 8 }],
  ["a length that a model lacks becomes its first", "frames", 1, "kling-3", { duration: 5 }],
] as const)("%s", (_, mode, count, modelId, expected) => {
  expect(fitted(mode, count, modelId)).toMatchObject(expected);
});
