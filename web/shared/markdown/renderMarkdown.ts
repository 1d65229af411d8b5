import { Marked, type Tokens } from "marked";
import { linkCitations } from "./citations";
import { codeCard, codeListing } from "./codeBlocks";
import { escapeHtml } from "./escapeHtml";
import { extractMath, type Formula, restoreMath } from "./math";
import { sanitize } from "./sanitize";
import type { MarkdownOptions } from "./types";

function link({ href, title, text }: Tokens.Link): string {
  const titleAttribute = title ? ` title="${escapeHtml(title)}"` : "";
  return `<a href="${escapeHtml(href)}" data-ext="1"${titleAttribute}>${escapeHtml(text)}</a>`;
}

const UNDERLINE = /\n {0,3}(?:=+|-+)[ \t]*(?:\n|$)/;

/**
 * In this engine the parser's pattern for an underlined heading takes longer over a paragraph than all the rest of
 * rendering, so it is tried only where there is an underline. False leaves the decision to the parser.
 */
function lheading(rest: string): false | undefined {
  const end = rest.indexOf("\n\n");
  return UNDERLINE.test(end < 0 ? rest : rest.slice(0, end)) ? false : undefined;
}

function parse(text: string, options: MarkdownOptions, formulas: readonly Formula[] = []): string {
  function code({ lang: info = "", text }: Tokens.Code): string {
    const source = restoreMath(text, formulas);
    return codeCard(info, source, options) ?? codeListing(info, source, options);
  }
  try {
    const parser = new Marked({ gfm: true, breaks: false, renderer: { code, link }, tokenizer: { lheading } });
    return parser.parse(text, { async: false });
  } catch {
    // Thousands of nested quotes overflow the parser's stack; the text is still worth showing.
    return `<p>${escapeHtml(text)}</p>`;
  }
}

/** Safe HTML for an element of class "md". Screens use the `Markdown` component, which also handles the clicks. */
export function renderMarkdown(text: string, options: MarkdownOptions = {}): string {
  if (options.fileCards) return sanitize(parse(text, options));
  const { text: withoutMath, formulas } = extractMath(text);
  return sanitize(parse(linkCitations(withoutMath, options.sources ?? []), options, formulas), formulas);
}
