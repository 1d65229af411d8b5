// The contrast of a sheet's colours, for the tests of the screens whose sheets define colours of their own. Colours are
// written as the sheets write them: "#rrggbb", "#rrggbbaa", "rgba(...)", "transparent", "var(--name)" and
// "color-mix(in srgb, A n%, B)".

type Rgba = [number, number, number, number];
export type Tokens = Record<string, string>;

/** The declarations of the first rule whose selector list is exactly `selector`. */
export function ruleOf(sheet: string, selector: string): Tokens {
  const start = sheet.search(new RegExp(`(^|\\n)${selector.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")} \\{`));
  if (start < 0) throw new Error(`no rule "${selector}"`);
  const open = sheet.indexOf("{", start);
  const body = sheet.slice(open + 1, sheet.indexOf("\n}", open)).replace(/\/\*[\s\S]*?\*\//g, "");
  return Object.fromEntries([...body.matchAll(/([\w-]+):\s*([^;]+);/g)].map(([, name, value]) => [name, value]));
}

function parse(value: string, tokens: Tokens): Rgba {
  const text = value.trim();
  if (text === "transparent") return [0, 0, 0, 0];
  const reference = /^var\((--[\w-]+)\)$/.exec(text);
  if (reference) {
    const referred = tokens[reference[1] ?? ""];
    if (referred === undefined) throw new Error(`no value for ${text}`);
    return parse(referred, tokens);
  }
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
    // Mixed premultiplied, as the engine does, so that a colour mixed with transparent keeps its hue.
    const alpha = aa * share + ba * (1 - share);
    const channel = (a: number, b: number) => (alpha === 0 ? 0 : (a * aa * share + b * ba * (1 - share)) / alpha);
    return [channel(ar, br), channel(ag, bg), channel(ab, bb), alpha];
  }
  throw new Error(`unreadable colour "${value}"`);
}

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

/** The contrast of `ink` on `surface`, the surface laid over the opaque `page`. */
export function contrast(ink: string, surface: string, tokens: Tokens, page = "var(--bg)"): number {
  const ground = over(parse(surface, tokens), parse(page, tokens));
  const [a, b] = [luminance(over(parse(ink, tokens), ground)), luminance(ground)];
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}
