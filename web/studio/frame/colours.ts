import type { CSSProperties } from "react";
import type { MediaKind, ModelRecord } from "@/shared/catalog";
import { type Icon, IconImage, IconMicAlt, IconMusic, IconVideo } from "@/shared/icons";

export const KIND_ICONS: Record<MediaKind, Icon> = {
  image: IconImage,
  video: IconVideo,
  music: IconMusic,
  voice: IconMicAlt,
};

export const KIND_ACCENTS: Record<MediaKind, string> = {
  image: "#E0559E",
  video: "#F0612E",
  music: "#8B5CF6",
  voice: "#0EA5A4",
};

const KIND_SECOND_ACCENTS: Record<MediaKind, string> = {
  image: "#8B5CF6",
  video: "#E0559E",
  music: "#3E86F5",
  voice: "#3E86F5",
};

/** Red, green and blue from 0 to 1. Whatever is not "#rrggbb" counts as black. */
function channelsOf(colour: string): [number, number, number] {
  const value = /^#[\da-f]{6}$/i.test(colour) ? Number.parseInt(colour.slice(1), 16) : 0;
  return [(value >> 16) / 255, ((value >> 8) & 255) / 255, (value & 255) / 255];
}

/** Too grey or too dark to serve as an accent. */
function isDull(colour: string): boolean {
  const channels = channelsOf(colour);
  const strongest = Math.max(...channels);
  return strongest - Math.min(...channels) < 0.18 || strongest < 0.2;
}

function inkOn(colour: string): string {
  const [red, green, blue] = channelsOf(colour);
  return 0.2126 * red + 0.7152 * green + 0.0722 * blue > 0.6 ? "#121212" : "#fff";
}

type AccentVars = CSSProperties & Record<"--acc" | "--acc2" | "--acc-ink", string>;

/** The model's own colours where they are lively enough, and its kind's otherwise. */
export function studioAccentVars({ kind, color, media }: ModelRecord): AccentVars {
  const kindAccent = kind === "text" ? color : KIND_ACCENTS[kind];
  const main = [media?.skin?.c1 ?? color, color].find((colour) => !isDull(colour)) ?? kindAccent;
  const kindSecond = kind === "text" ? main : KIND_SECOND_ACCENTS[kind];
  const ownSecond = media?.skin?.c2 ?? color;
  const spareSecond = main === kindAccent ? kindSecond : kindAccent;
  return { "--acc": main, "--acc2": isDull(ownSecond) ? spareSecond : ownSecond, "--acc-ink": inkOn(main) };
}

function stringHash(text: string): number {
  let hash = 0;
  for (const character of text) hash = (hash * 31 + character.charCodeAt(0)) | 0;
  return Math.abs(hash);
}

/** The background of a song that has no cover. */
export const coverTint = (accent: string, key: string) =>
  `color-mix(in srgb, ${accent} ${12 + 3 * (stringHash(key) % 4)}%, var(--field))`;

export const voiceOrbColour = (key: string) => `hsl(${stringHash(key || "x") % 360} 26% 52%)`;
