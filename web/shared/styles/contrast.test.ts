/// <reference types="node" />
// @vitest-environment node
// Small text must reach 4.5:1 against what it stands on, in both themes; the tokens decide it for every screen.
import { readdirSync, readFileSync } from "node:fs";
import { expect, test } from "vitest";
import { contrast, ruleOf } from "@/shared/testing/colours";

const sheet = readFileSync(new URL("./tokens.css", import.meta.url), "utf8");

const LIGHT = ruleOf(sheet, ":root");
const THEMES = { light: LIGHT, dark: { ...LIGHT, ...ruleOf(sheet, ".main-code") } };

const SURFACES = ["--bg", "--field", "--side-solid", "--bubble", "--code-bg", "--popover", "--hover", "--active"];
const PAIRS: [ink: string, surface: string, least: number][] = [
  ...["--text", "--muted", "--danger-text"].flatMap((ink) =>
    SURFACES.map((surface): [string, string, number] => [`var(${ink})`, `var(${surface})`, 4.5]),
  ),
  ["var(--accent-ink)", "var(--accent)", 4.5],
  ["var(--accent-ink)", "var(--accent-disabled)", 4.5],
  // A disabled primary control still stands out of the field or the page it lies on.
  ["var(--accent-disabled)", "var(--field)", 3],
  ["var(--accent-disabled)", "var(--bg)", 3],
  ["var(--ink)", "color-mix(in srgb, var(--lime) 55%, var(--bg))", 4.5],
  ["var(--toast-ink)", "var(--toast-bg)", 4.5],
  ["var(--toast-bg)", "var(--side-solid)", 3],
  ["var(--danger-text)", "color-mix(in srgb, var(--danger) 9%, transparent)", 4.5],
  ["var(--danger-text)", "color-mix(in srgb, var(--danger) 6%, transparent)", 4.5],
];

test.each(Object.entries(THEMES))("every ink reads on what it stands on, %s", (_, tokens) => {
  const low = PAIRS.map(([ink, surface, least]) => ({ ink, surface, ratio: contrast(ink, surface, tokens), least }))
    .filter(({ ratio, least }) => ratio < least)
    .map(({ ink, surface, ratio }) => `${ink} on ${surface}: ${ratio.toFixed(2)}`);
  expect(low).toEqual([]);
});

// Faded, a control's ink and edge fall below what can be read; disabled, it takes muted ink or a paler fill instead.
test("no sheet fades a disabled control", () => {
  const root = new URL("../../", import.meta.url);
  const sheets = readdirSync(root, { recursive: true, encoding: "utf8" }).filter((name) => name.endsWith(".css"));
  const faded = sheets.flatMap((name) =>
    [...readFileSync(new URL(name, root), "utf8").matchAll(/([^{}]+)\{([^{}]*)\}/g)]
      .filter(
        ([, selector, body]) => selector?.includes(":disabled") && /(^|;|\s)opacity:\s*(0?\.\d|0;)/.test(body ?? ""),
      )
      .map(([, selector]) => `${name}: ${selector?.trim()}`),
  );
  expect(faded).toEqual([]);
});
