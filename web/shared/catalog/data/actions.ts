import { priceKey } from "../prices.ts";
import type { ModelAction, PriceTable } from "../types.ts";

interface Offer {
  /** The resolutions of the result; an empty one is a result that states none. */
  from?: string[];
  length?: number;
  to?: string;
  credits: number;
}

/** No action's price depends on sound, so each offer is listed for results with and without it. */
function offers(...list: Offer[]): PriceTable {
  return Object.fromEntries(
    list.flatMap(({ from = [""], length, to, credits }) =>
      from.flatMap((resolution) => ["a", "n"].map((sound) => [priceKey(resolution, length, to, sound), credits])),
    ),
  );
}

const EXTEND_CLIP = {
  id: "extend",
  label: "Продлить",
  hint: "Продолжить ролик с последнего кадра",
  out: "video",
  prompt: "optional",
} as const;

export function veoActions(extendCredits: number): ModelAction[] {
  return [
    { ...EXTEND_CLIP, prices: offers({ from: ["", "720p", "1080p", "4K"], credits: extendCredits }) },
    {
      id: "4k",
      label: "В 4K",
      hint: "Тот же ролик в разрешении 4K",
      out: "video",
      prompt: "none",
      prices: offers({ from: ["", "720p", "1080p"], credits: 240 }),
    },
  ];
}

export const GROK_ACTIONS: ModelAction[] = [
  {
    ...EXTEND_CLIP,
    lens: [6, 10],
    prices: offers(
      { from: ["", "480p"], length: 6, credits: 29 },
      { from: ["", "480p"], length: 10, credits: 48 },
      { from: ["720p"], length: 6, credits: 54 },
      { from: ["720p"], length: 10, credits: 90 },
    ),
  },
  {
    id: "upscale",
    label: "Улучшить качество",
    hint: "Тот же ролик в более высоком разрешении",
    out: "video",
    prompt: "none",
    tos: ["720p", "1080p"],
    prices: offers(
      { from: ["", "480p"], to: "720p", credits: 20 },
      { from: ["", "480p"], to: "1080p", credits: 60 },
      { from: ["720p"], to: "1080p", credits: 40 },
    ),
  },
];

export const SONG_ACTIONS: ModelAction[] = [
  {
    id: "extend",
    label: "Продлить",
    hint: "Дописать продолжение песни",
    out: "audio",
    prompt: "optional",
    prices: offers({ credits: 24 }),
  },
  {
    id: "cover",
    label: "Кавер",
    hint: "Та же песня в другом стиле",
    out: "audio",
    prompt: "optional",
    prices: offers({ credits: 24 }),
  },
  {
    id: "stems",
    label: "Вокал и минус",
    hint: "Голос и музыка отдельными файлами",
    out: "audio",
    prompt: "none",
    prices: offers({ credits: 20 }),
  },
  {
    id: "stems12",
    label: "Все дорожки",
    hint: "До 12 дорожек: вокал, ударные, бас и остальные инструменты",
    out: "audio",
    prompt: "none",
    prices: offers({ credits: 100 }),
  },
  {
    id: "wav",
    label: "WAV",
    hint: "Файл без сжатия для сведения и монтажа",
    out: "audio",
    prompt: "none",
    prices: offers({ credits: 1 }),
  },
  {
    id: "video",
    label: "Клип",
    hint: "Видео с обложкой и текстом песни",
    out: "video",
    prompt: "none",
    prices: offers({ credits: 4 }),
  },
];
