/// <reference types="node" />
// A tool is dressed in its model's accent: its links and its go button stay legible whatever the model's colours.
import { readFileSync } from "node:fs";
import { expect, test } from "vitest";
import { modelsOfKind } from "@/shared/catalog";
import { contrast, ruleOf, type Tokens } from "@/shared/testing/colours";
import { studioAccentVars } from "./colours";

const read = (path: string) => readFileSync(new URL(path, import.meta.url), "utf8");
const tokens = read("../../shared/styles/tokens.css");
const frame = read("./frame.css");
const studio = ruleOf(frame, ".studio");
const LIGHT: Tokens = { ...ruleOf(tokens, ":root"), ...studio };
const DARK: Tokens = { ...LIGHT, ...ruleOf(tokens, ".main-code") };

test.each([
  ["light", LIGHT],
  ["dark", DARK],
])("the music studio's links read on its form in the %s theme", (_, theme) => {
  const low = modelsOfKind("music").flatMap((model) => {
    const { "--acc": accent } = studioAccentVars(model);
    const accented = { ...theme, "--acc": accent };
    return ["var(--bg)", "var(--field)"]
      .map((page) => ({ page, ratio: contrast("var(--acc-text)", "transparent", accented, page) }))
      .filter(({ ratio }) => ratio < 4.5)
      .map(({ page, ratio }) => `${model.id} over ${page}: ${ratio.toFixed(2)}`);
  });
  expect(low).toEqual([]);
});

test.each([
  ["light", LIGHT],
  ["dark", DARK],
])("the go button that is off reads in the %s theme, whatever the model", (_, theme) => {
  const { color = "", "--btn-fill": fill = "" } = ruleOf(frame, ".btn.st-go:disabled");
  const low = ["image", "video", "music", "voice"].flatMap((kind) =>
    modelsOfKind(kind as "image").flatMap((model) => {
      const { "--acc": accent, "--acc-ink": accentInk } = studioAccentVars(model);
      const ratio = contrast(color, fill, { ...theme, "--acc": accent, "--acc-ink": accentInk });
      return ratio < 4.5 ? [`${model.id}: ${ratio.toFixed(2)}`] : [];
    }),
  );
  expect(low).toEqual([]);
});
