import { webFonts } from "#config/app.json";
import type { Look } from "../settings/api";
import { SERIF_FONTS, SITE_FONTS, SYSTEM_FONT } from "./looks";

function fontStack(font: string): string {
  if (font === SYSTEM_FONT) return 'system-ui, -apple-system, "Segoe UI", Roboto, sans-serif';
  return `"${font}", ${SERIF_FONTS.includes(font) ? "Georgia, serif" : "system-ui, sans-serif"}`;
}

export function siteThemeCss({ bg, surface, text, muted, accent, accentText, fontHead, fontBody }: Look): string {
  const variables = {
    "--c-bg": bg,
    "--c-surface": surface,
    "--c-text": text,
    "--c-muted": muted,
    "--c-accent": accent,
    "--c-accent-text": accentText,
    "--font-head": fontHead && fontStack(fontHead),
    "--font-body": fontBody && fontStack(fontBody),
  };
  const declarations = Object.entries(variables).flatMap(([name, value]) => (value ? `${name}:${value}` : []));
  return `:root{${declarations.join(";")}}`;
}

/** The style sheet that loads the look's web fonts; null when it needs none. */
export function fontCssUrl({ fontHead = "", fontBody = "" }: Look): string | null {
  const families = [...new Set([fontHead, fontBody])]
    .filter((font) => font !== SYSTEM_FONT && SITE_FONTS.includes(font))
    .map((font) => `family=${font.replaceAll(" ", "+")}:wght@400;500;600;700`);
  return families.length > 0 ? `${webFonts}/css2?${families.join("&")}&display=swap` : null;
}

function contrastText(color: string): string {
  const channel = (at: number) => Number.parseInt(color.slice(at, at + 2), 16);
  const brightness = (0.299 * channel(1) + 0.587 * channel(3) + 0.114 * channel(5)) / 255;
  return brightness > 0.6 ? "#111111" : "#FFFFFF";
}

/** What choosing one colour changes in a look. */
export function colorChange(key: keyof Look, picked: string): Look {
  const color = picked.toUpperCase();
  return { [key]: color, preset: undefined, ...(key === "accent" && { accentText: contrastText(color) }) };
}
