import { type ModelRecord, mediaPrice, voicePrice } from "@/shared/catalog";
import { formatCount } from "@/shared/text";

/** A price: "1234,6". */
export const formatCredits = (credits: number) => String(Math.round(credits * 10) / 10).replace(".", ",");

/** What is left, in whole credits: "1 234 кр.". */
export const formatBalance = (left: number) => `${formatCount(Math.floor(left))} кр.`;

/** The price of the model's default options, without sound. */
export function startingPrice(model: ModelRecord): number {
  return model.kind === "voice" ? voicePrice(model, 100) : mediaPrice(model, { audio: false });
}
