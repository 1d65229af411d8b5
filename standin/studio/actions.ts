import { actionPrice, actionsFor, type PricedResult } from "../../web/shared/catalog/prices.ts";
import { chatsOf, type MediaItem } from "../chat/index.ts";
import { type Account, owned, refuse, type Service } from "../core/index.ts";
import type { Order } from "./order.ts";
import { songs, sound, video } from "./results.ts";

type Action = NonNullable<Order["options"]["action"]>;

const STEMS: Record<string, string[]> = {
  stems: ["Вокал", "Минус"],
  stems12: ["Вокал", "Ударные", "Бас", "Гитара", "Клавишные"],
  wav: ["WAV"],
};

/** Further work on an earlier result: its price, and how to make what it gives. */
export function planAction(service: Service, account: Account, order: Order, { type, msg, idx, len, to }: Action) {
  const { files } = service;
  const { messages } = chatsOf(service);
  const source = owned(messages.get(msg), account);
  const ref = source.media[idx]?.ref as PricedResult | undefined;
  const action = actionsFor(order.model, ref).find(({ id }) => id === type);
  const price = (action && actionPrice(action, ref, len, to)) ?? refuse(400, "Это действие здесь недоступно");

  function make(): MediaItem[] {
    if (type === "video") return [{ ...video(files, "9:16"), title: source.media[idx]?.title }];
    if (order.model.kind === "music")
      return STEMS[type]?.map((title, index) => sound(files, title, 196 + 40 * index)) ?? songs(files, order);
    const aspect = messages.get(source.group_id ?? "")?.params?.aspect as string | undefined;
    return [video(files, aspect, { res: type === "4k" ? "4K" : (to ?? ref?.res), sound: ref?.sound })];
  }

  return { price, make };
}
