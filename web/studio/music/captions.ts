import { formatClock } from "@/shared/audio";
import { findModel } from "@/shared/catalog";
import type { MediaItem } from "@/shared/service";
import { actionCaption } from "../actions/actionCaption";
import { optionsOf } from "../session/generations";
import type { Generation } from "../session/types";

/** The service's name for a song that has none. */
const UNTITLED = "Трек";

export function trackTitle(g: Generation, item?: MediaItem): string {
  const own = item?.title !== UNTITLED && item?.title;
  return own || optionsOf(g).title || actionCaption(g) || g.q.content.slice(0, 60) || UNTITLED;
}

export function trackMeta(g: Generation, { ref }: MediaItem): string {
  const { style, instrumental } = optionsOf(g);
  const origin = actionCaption(g) || style || findModel(g.a.model_id)?.name;
  return [origin, ref?.dur && formatClock(ref.dur), instrumental && "без вокала"].filter(Boolean).join(" · ");
}
