import { mediaPrice } from "../prices.ts";
import type { MediaDescriptor, MediaKind, MediaSwitches, ModelRecord, ModelSkin, PriceTable } from "../types.ts";
import { VENDOR_COLORS, type Vendor } from "./vendors.ts";

const POPULAR = new Set([
  "gpt-6.1",
  "gpt-6-mini",
  "claude-sonnet-5.5",
  "gemini-4",
  "grok-4.7",
  "deepseek-v4.1",
  "sonar-pro",
  "nano-banana",
  "veo-3.1-lite",
  "kling-3",
  "kling-4",
  "suno",
  "elevenlabs-v3",
]);

const SWITCHES_OFF: MediaSwitches = {
  audio: false,
  refs: false,
  i2v: false,
  instrumental: false,
  seed: false,
  audioToggle: false,
  advanced: false,
  noPrompt: false,
  negative: false,
  speed: false,
  stability: false,
  emotion: false,
  styleNote: false,
  preview: false,
};

/** What related models have in common. */
export interface Family {
  vendor: Vendor;
  skin: ModelSkin;
  letter?: string;
  color?: string;
}

interface Identity extends Omit<Family, "skin"> {
  id: string;
  name: string;
  blurb: string;
}

export interface MediaRow extends Identity, Family, Omit<MediaDescriptor, "skin"> {
  prices: PriceTable;
}

export function identity({ id, name, vendor, blurb, letter, color }: Identity) {
  return {
    id,
    name,
    vendor,
    letter: letter ?? name.charAt(0).toUpperCase(),
    color: color ?? VENDOR_COLORS[vendor],
    blurb,
    popular: POPULAR.has(id),
  };
}

/** The weight is not written in the rows: it is the price of a generation with default settings. */
export function mediaModels(kind: MediaKind, rows: MediaRow[]): ModelRecord[] {
  return rows.map(({ id, name, vendor, blurb, letter, color, ...media }) => {
    const model: ModelRecord = {
      ...identity({ id, name, vendor, blurb, letter, color }),
      kind,
      caps: [kind],
      bucket: "media",
      weight: 0,
      media: { ...SWITCHES_OFF, ...media },
    };
    return { ...model, weight: mediaPrice(model) };
  });
}

export function skin(product: string, cta: string, placeholder: string, c1: string, c2: string): ModelSkin {
  return { product, cta, placeholder, c1, c2 };
}
