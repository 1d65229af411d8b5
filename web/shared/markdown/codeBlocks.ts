import { linesText } from "@/shared/text";
import { COPY_LABEL } from "./clicks";
import { escapeHtml } from "./escapeHtml";
import { highlightCode } from "./highlight";
import type { MarkdownOptions } from "./types";

const LABEL_NAME = /(?:path|file|title)=["']?([^\s"']+)/;
const CARD_NAME = /(?:path|file|title|filename)=["']?([^\s"']+)/;

function languageOf(info: string): string {
  return info.split(/\s/, 1)[0] ?? "";
}

function fileCard(path: string, code: string): string {
  const lines = code.split("\n").length;
  return (
    `<button type="button" class="file-card" data-open="${escapeHtml(path.replace(/^\.\//, ""))}">` +
    `<span class="fc-ic">&lt;/&gt;</span>` +
    `<span class="fc-t"><b>${escapeHtml(path)}</b><small>${linesText(lines)}</small></span>` +
    `<span class="fc-go">Открыть</span></button>`
  );
}

/** The card that stands in for a block, if there is one: a file's, or whatever the hook draws. */
export function codeCard(
  info: string,
  code: string,
  { fileCards, codeBlockHook }: MarkdownOptions,
): string | undefined {
  if (fileCards) {
    const path = CARD_NAME.exec(info)?.[1];
    return path && fileCard(path, code);
  }
  const language = languageOf(info);
  return codeBlockHook?.(language, info.slice(language.length).trim(), code) || undefined;
}

export function codeListing(info: string, code: string, { fileCards, plain }: MarkdownOptions): string {
  const language = languageOf(info);
  const label = LABEL_NAME.exec(info)?.[1] ?? (language || "код");
  const body = plain ? escapeHtml(code) : highlightCode(code, language, !fileCards);
  return (
    `<div class="code"><div class="code-h"><span>${escapeHtml(label)}</span>` +
    `<button type="button" class="copy" data-copy="1">${COPY_LABEL}</button></div>` +
    `<pre><code class="hljs">${body}</code></pre></div>`
  );
}
