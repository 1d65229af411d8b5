/// <reference types="node" />
// @vitest-environment node
// Small text must reach 4.5:1 against what it stands on, in both themes; the tokens decide it for every screen.
import { readdirSync, readFileSync } from "node:fs";
import { expect, test } from "vitest";

type Rgba = [number, number, number, number];

const sheet = readFileSync(new URL("./tokens.css", import.meta.url), "utf8");

function block(selector: string): Record<string, string> {
  const start = sheet.indexOf(`${selector} {`);
  const body = sheet.slice(start, sheet.indexOf("\n}", start));
  return Object.fromEntries([...body.matchAll(/(--[\w-]+):\s*([^;]+);/g)].map(([, name, value]) => [name, value]));
}

const LIGHT = block(":root");
const THEMES = { light: LIGHT, dark: { ...LIGHT, ...block(".main-code") } };

function parse(value: string, tokens: Record<string, string>): Rgba {
  const text = value.trim();
  if (text === "transparent") return [0, 0, 0, 0];
  const reference = /^var\((--[\w-]+)\)$/.exec(text);
  if (reference) return parse(tokens[reference[1] ?? ""] ?? "", tokens);
  const hex = /^#([\da-f]{6})([\da-f]{2})?$/i.exec(text);
  if (hex) {
    const [r, g, b] = [0, 2, 4].map((at) => Number.parseInt((hex[1] ?? "").slice(at, at + 2), 16));
    return [r ?? 0, g ?? 0, b ?? 0, hex[2] ? Number.parseInt(hex[2], 16) / 255 : 1];
  }
  const rgba = /^rgba\(([\d.]+),\s*([\d.]+),\s*([\d.]+),\s*([\d.]+)\)$/.exec(text);
  if (rgba) return [Number(rgba[1]), Number(rgba[2]), Number(rgba[3]), Number(rgba[4])];
  const mix = /^color-mix\(in srgb, (.+) (\d+)%, (.+)\)$/.exec(text);
  if (mix) {
    const share = Number(mix[2]) / 100;
    const [[ar, ag, ab, aa], [br, bg, bb, ba]] = [parse(mix[1] ?? "", tokens), parse(mix[3] ?? "", tokens)];
    // Mixed premultiplied, as browsers do, so that a colour mixed with transparent keeps its hue.
    const alpha = aa * share + ba * (1 - share);
    const channel = (a: number, b: number) => (alpha === 0 ? 0 : (a * aa * share + b * ba * (1 - share)) / alpha);
    return [channel(ar, br), channel(ag, bg), channel(ab, bb), alpha];
  }
  throw new Error(`unreadable colour "${value}"`);
}

/** A colour as it shows over an opaque one. */
function over([r, g, b, alpha]: Rgba, [br, bg, bb]: Rgba): Rgba {
  return [r * alpha + br * (1 - alpha), g * alpha + bg * (1 - alpha), b * alpha + bb * (1 - alpha), 1];
}

function luminance([r, g, b]: Rgba): number {
  const linear = (channel: number) => {
    const c = channel / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

function contrast(ink: string, surface: string, tokens: Record<string, string>, page = "var(--bg)"): number {
  const ground = over(parse(surface, tokens), parse(page, tokens));
  const [a, b] = [luminance(over(parse(ink, tokens), ground)), luminance(ground)];
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}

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
