/// <reference types="node" />
// The links of a tool's form are written in its model's accent: they stay legible whatever the model's colours.
import { readFileSync } from "node:fs";
import { expect, test } from "vitest";
import { modelsOfKind } from "@/shared/catalog";
import { contrast, ruleOf, type Tokens } from "@/shared/testing/colours";
import { studioAccentVars } from "./colours";

const read = (path: string) => readFileSync(new URL(path, import.meta.url), "utf8");
const tokens = read("../../shared/styles/tokens.css");
const studio = ruleOf(read("./frame.css"), ".studio");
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
