import type { Message } from "@/shared/service";
import { folded } from "@/shared/text";
import { resultsOfAnswer } from "./detect";
import { RESULT_KINDS } from "./kinds";
import type { FoundResult, ResultIndex, ResultSeries } from "./types";

export const blockKey = (messageId: string, idx: number): string => `${messageId}:${idx}`;

/** The question that asks for a new version. Its opening is what ties the answer to the result's series. */
export function resultEditRequest({ title, kind }: FoundResult, wish: string): string {
  return `Измени «${title.replace(/[«»]/g, "")}» (${RESULT_KINDS[kind].word}): ${wish.trim()}`;
}

const requestedTitle = (question: string) => /^Измени «([^»]+)»/.exec(question)?.[1];

function comparable(title: string): string {
  return folded(title)
    .replace(/[^a-zа-я0-9]+/g, " ")
    .trim();
}

/** A series under construction, with what its last version is recognised by. */
interface Tip {
  series: ResultSeries;
  title: string;
  msgId: string;
}

function tipFor(tips: Tip[], art: FoundResult, msgId: string, question: string): Tip {
  const title = comparable(art.title);
  const requested = art.idx === 0 ? requestedTitle(question) : undefined;
  const wanted = requested && comparable(requested);
  const known =
    (wanted === undefined ? undefined : tips.findLast((tip) => tip.title === wanted)) ??
    tips.findLast((tip) => tip.title === title && tip.series.kind === art.kind && tip.msgId !== msgId);
  if (known) return Object.assign(known, { title, msgId });
  const tip = { series: { id: blockKey(msgId, art.idx), kind: art.kind, items: [] }, title, msgId };
  tips.push(tip);
  return tip;
}

/** Links the results of a chat into series of versions. */
export function resultSeries(messages: readonly Message[]): ResultIndex {
  const tips: Tip[] = [];
  const byBlock: ResultIndex["byBlock"] = new Map();
  const questions = new Map<string | null, string>();
  let lastQuestion = "";

  for (const message of messages) {
    if (message.role === "user") {
      lastQuestion = message.content;
      questions.set(message.id, message.content);
    } else if (message.status !== "error" && !message.params?.compact) {
      for (const art of resultsOfAnswer(message)) {
        const { series } = tipFor(tips, art, message.id, questions.get(message.group_id) ?? lastQuestion);
        series.items.push({ msgId: message.id, idx: art.idx, art });
        byBlock.set(blockKey(message.id, art.idx), { series, v: series.items.length });
      }
    }
  }
  return { series: tips.map(({ series }) => series), byBlock };
}
