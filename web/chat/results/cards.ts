import { iconHtml } from "@/shared/icons";
import { type CodeBlockHook, escapeHtml } from "@/shared/markdown";
import { linesText } from "@/shared/text";
import { classifyBlock } from "./blocks";
import { RESULT_KINDS } from "./kinds";
import type { FoundResult, ResultVersion } from "./types";

type Described = Pick<FoundResult, "kind" | "title" | "type" | "lines">;

/** The renderer's copy of a block can differ from ours in white space, so a block is also known by its beginning. */
export const PARTIAL_HEAD = 80;
const FINISHED_HEAD = 200;

export const WRITING_TEXT = "Создаётся…";

export const openLabel = (open: boolean): string => (open ? "Открыто" : "Открыть");

export function resultTypeLine({ kind, type, lines }: Described, version?: ResultVersion): string {
  const size = (kind === "code" || kind === "html") && linesText(lines);
  return [type, size, version && version.total > 1 && `версия ${version.v}`].filter(Boolean).join(" · ");
}

/** The same markup as `ResultCard`. `idx` is what a click opens. */
function cardHtml(result: Described, line: string, { idx, state }: { idx?: number; state?: "on" | "live" }): string {
  return (
    `<button type="button" class="result-card ${state ?? ""}" ${idx === undefined ? "disabled" : `data-art="${idx}"`}>` +
    `<span class="result-icon">${iconHtml(RESULT_KINDS[result.kind].Icon, 18)}</span>` +
    `<span class="name-lines"><b>${escapeHtml(result.title)}</b><small>${escapeHtml(line)}</small></span>` +
    `<span class="result-go">${state === "live" ? "" : openLabel(state === "on")}</span></button>`
  );
}

const sameHead = (a: string, b: string, length: number) => a.slice(0, length) === b.slice(0, length);

/** Draws the blocks of an answer that are results as cards. `partial` is the one that is being written. */
export function resultCardHook(
  results: readonly FoundResult[],
  partial: FoundResult | undefined,
  versionOf: (idx: number) => ResultVersion | undefined,
  openIdx: number | undefined,
): CodeBlockHook {
  const finished = results.filter((result) => result.src === "block" && result !== partial);
  return (lang, meta, code) => {
    const exact = finished.find(({ content }) => content === code);
    const isWriting =
      !exact && partial !== undefined && sameHead(partial.content.trimEnd(), code.trimEnd(), PARTIAL_HEAD);
    const result = classifyBlock(lang, meta, code, !isWriting);
    if (!result) return null;
    if (isWriting) return cardHtml(result, WRITING_TEXT, { state: "live" });

    const idx = (exact ?? finished.find(({ content }) => sameHead(content, code, FINISHED_HEAD)))?.idx;
    if (idx === undefined) return cardHtml(result, resultTypeLine(result), {});
    return cardHtml(result, resultTypeLine(result, versionOf(idx)), { idx, state: idx === openIdx ? "on" : undefined });
  };
}
