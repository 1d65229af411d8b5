import { BUCKET_LABELS } from "./labels.ts";
import type { ModelAction, ModelRecord, PriceTable } from "./types.ts";

export interface PriceSettings {
  duration?: number;
  resolution?: string;
  count?: number;
  audio?: boolean;
}

/** The fields of a generated item's reference that decide which actions it offers. */
export interface PricedResult {
  task?: unknown;
  res?: string;
  sound?: boolean;
  audio?: unknown;
}

type KeyField = string | number | undefined;

/**
 * A generation's key is its duration, resolution, count and sound flag; an action's key is the result's resolution,
 * the added length, the target resolution and the sound flag. A field that does not apply stays empty.
 */
export function priceKey(...fields: [KeyField, KeyField, KeyField, KeyField]): string {
  return fields.join("|");
}

function soundFlag(sound: boolean | undefined): "a" | "n" {
  return sound === false ? "n" : "a";
}

export function priceLabel({ bucket, weight }: ModelRecord): string {
  if (bucket === "media") return `${weight.toLocaleString("ru-RU")} кр.`;
  const label = BUCKET_LABELS[bucket] ?? bucket;
  return weight === 1 ? label : `${label} ×${String(weight).replace(".", ",")}`;
}

export function mediaPrice({ kind, media, weight }: ModelRecord, settings: PriceSettings = {}): number {
  const key = priceKey(
    settings.duration ?? media?.durations?.[0],
    settings.resolution ?? media?.resolutions?.[0],
    kind === "image" ? (settings.count ?? 1) : undefined,
    media?.audio ? soundFlag(settings.audio) : undefined,
  );
  return media?.prices?.[key] ?? weight;
}

export function voicePrice({ media, weight }: ModelRecord, characters: number): number {
  const prices = media?.charPrices ?? {};
  const steps = Object.keys(prices)
    .map(Number)
    .sort((a, b) => a - b);
  const step = steps.find((limit) => limit >= Math.max(1, characters)) ?? steps.at(-1);
  return prices[String(step)] ?? weight;
}

/** Null when the action is not available for this result. */
export function actionPrice(
  action: ModelAction,
  ref: PricedResult | undefined,
  length = action.lens?.[0],
  target = action.tos?.at(-1),
): number | null {
  return action.prices?.[priceKey(ref?.res, length, target, soundFlag(ref?.sound))] ?? null;
}

export function actionPriceTable(action: ModelAction, ref: PricedResult | undefined): PriceTable {
  return Object.fromEntries(
    Object.entries(action.prices ?? {}).filter(([key]) => {
      const [resolution, , , sound] = key.split("|");
      return resolution === (ref?.res ?? "") && sound === soundFlag(ref?.sound);
    }),
  );
}

export function actionsFor(model: ModelRecord | undefined, ref: PricedResult | undefined): ModelAction[] {
  if (!model?.media?.actions || !ref?.task) return [];
  if (model.kind === "music" && !ref.audio) return [];
  return model.media.actions.filter((action) => Object.keys(actionPriceTable(action, ref)).length > 0);
}
