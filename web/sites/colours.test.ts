/// <reference types="node" />
// @vitest-environment node
// The site builder's own colour roles keep small text legible on every surface it stands on, in both themes.
import { readFileSync } from "node:fs";
import { expect, test } from "vitest";
import { contrast, ruleOf, type Tokens } from "@/shared/testing/colours";

const read = (path: string) => readFileSync(new URL(path, import.meta.url), "utf8");
const tokens = read("../shared/styles/tokens.css");
const roles = read("./sites.css");
const LIGHT: Tokens = { ...ruleOf(tokens, ":root"), ...ruleOf(roles, ":root") };
const DARK: Tokens = { ...LIGHT, ...ruleOf(tokens, ".main-code"), ...ruleOf(roles, ':root[data-theme="dark"]') };

// The views and their cards.
const PAGES = ["var(--bg)", "var(--field)"];

/** Small text on a fill of its own: the status pills, the leads' count on its tab, the waiting edits, visual editing. */
const TEXTS: [sheet: string, selector: string][] = [
  ["./sites.css", ".sb-pill"],
  ["./sites.css", ".sb-pill.live"],
  ["./sites.css", ".sb-pill.cert"],
  ["./sites.css", ".sb-pill.error"],
  ["./editor/header.css", ".sb-badge"],
  ["./editor/header.css", ".sb-stale"],
  ["./editor/view.css", ".sb-edit-btn.on"],
  ["./chat/composer.css", ".sbp-blocks-btn.on,\n.sbp-blocks-btn:hover:not(:disabled)"],
];

test.each([
  ["light", LIGHT],
  ["dark", DARK],
])("the site builder's small text reads in the %s theme", (_, theme) => {
  const low = TEXTS.flatMap(([sheet, selector]) => {
    const rule = ruleOf(read(sheet), selector);
    // A button names its ink and its fill.
    const color = rule["--btn-ink"] ?? rule.color ?? "";
    const background = rule["--btn-fill"] ?? rule.background ?? "transparent";
    return PAGES.map((page) => ({ selector, page, ratio: contrast(color, background, theme, page) }))
      .filter(({ ratio }) => ratio < 4.5)
      .map(({ page, ratio }) => `${selector} over ${page}: ${ratio.toFixed(2)}`);
  });
  expect(low).toEqual([]);
});
