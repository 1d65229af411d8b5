import { formatClock } from "@/shared/audio";
import { findModel } from "@/shared/catalog";
import type { MediaItem } from "@/shared/service";
import { clipText } from "@/shared/text";
import { actionCaption } from "../actions/actionCaption";
import { optionsOf } from "../session/generations";
import type { Generation } from "../session/types";

/** The service's name for a song that has none. */
const UNTITLED = "Трек";
/** Of a question that stands for a song's title. */
const TITLE_LENGTH = 60;

/** A question that stands for the title is cut at a word, and its whole text is then the title's tooltip. */
export function trackTitle(g: Generation, item?: MediaItem): string {
  const own = item?.title !== UNTITLED && item?.title;
  return own || optionsOf(g).title || actionCaption(g) || clipText(g.q.content, TITLE_LENGTH) || UNTITLED;
}

export function trackTooltip(g: Generation, item?: MediaItem): string | undefined {
  const question = clipText(g.q.content, Number.POSITIVE_INFINITY);
  return question.length > TITLE_LENGTH && trackTitle(g, item) === clipText(question, TITLE_LENGTH)
    ? question
    : undefined;
}

export function trackMeta(g: Generation, { ref }: MediaItem): string {
  const { style, instrumental } = optionsOf(g);
  const origin = actionCaption(g) || style || findModel(g.a.model_id)?.name;
  return [origin, ref?.dur && formatClock(ref.dur), instrumental && "без вокала"].filter(Boolean).join(" · ");
}
