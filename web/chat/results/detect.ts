import type { Message } from "@/shared/service";
import { linesText } from "@/shared/text";
import { classifyBlock, DOCUMENT } from "./blocks";
import { detectDocument } from "./document";
import { parseFences } from "./fences";
import { cellsOf, findTables, type Table } from "./tables";
import { countLines, shorten } from "./text";
import type { FoundResult } from "./types";

type Unnumbered = Omit<FoundResult, "idx">;

const CACHED_TEXTS = 150;
const IN_ANSWER = { src: "answer", lang: "markdown", partial: false } as const;

function tableResult({ rows, title }: Table): Unnumbered | null {
  const dataRows = rows.length - 2;
  const columns = cellsOf(rows[0] ?? "").filter(Boolean).length;
  const isLarge = dataRows >= 8 || (columns >= 5 && dataRows >= 4);
  if (!isLarge) return null;
  return {
    ...IN_ANSWER,
    kind: "table",
    title: shorten(title ?? "Таблица"),
    type: `Таблица · ${linesText(dataRows)}`,
    ext: "csv",
    content: rows.join("\n"),
    lines: rows.length,
  };
}

function findResults(text: string): FoundResult[] {
  const fences = parseFences(text);
  const found = fences.flatMap(({ lang, meta, content, closed }) => classifyBlock(lang, meta, content, closed) ?? []);
  const document = detectDocument(text, fences);
  if (!document) found.push(...findTables(text, fences).flatMap((table) => tableResult(table) ?? []));
  else if (found.length === 0)
    found.push({ ...IN_ANSWER, ...DOCUMENT, ...document, lines: countLines(document.content) });
  return found.map((result, idx) => ({ ...result, idx }));
}

const byText = new Map<string, readonly FoundResult[]>();

export function resultsOf(text: string): readonly FoundResult[] {
  const known = byText.get(text);
  if (known) return known;
  const [oldest] = byText.keys();
  if (oldest !== undefined && byText.size > CACHED_TEXTS) byText.delete(oldest);
  const results = findResults(text);
  byText.set(text, results);
  return results;
}

/** A chat may hold more answers than `byText` does, and all of them are asked about on every batch of a stream. */
const byAnswer = new WeakMap<Message, readonly FoundResult[]>();

/** A result is partial only while its answer streams: nothing more will come to a block that a stop left unclosed. */
export function resultsOfAnswer(answer: Message): readonly FoundResult[] {
  let results = byAnswer.get(answer);
  if (!results) {
    // A growing text is never seen twice, so it would only push the finished ones out of the cache.
    results =
      answer.status === "streaming"
        ? findResults(answer.content)
        : resultsOf(answer.content).map((result) => ({ ...result, partial: false }));
    byAnswer.set(answer, results);
  }
  return results;
}

/** Most answers hold no result, and their growth concerns neither a series nor the panel. */
export const changesResults = (before: Message, after: Message): boolean =>
  resultsOfAnswer(before).length + resultsOfAnswer(after).length > 0;
