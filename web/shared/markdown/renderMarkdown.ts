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

/** What the block renderers need to know of the call that is under way. */
interface Call {
  options: MarkdownOptions;
  formulas: readonly Formula[];
}

let call: Call = { options: {}, formulas: [] };

function codeRenderer(fileCards: boolean) {
  return ({ lang: info = "", text }: Tokens.Code): string => {
    const options = { ...call.options, fileCards };
    const source = restoreMath(text, call.formulas);
    return codeCard(info, source, options) ?? codeListing(info, source, options);
  };
}

function parser(fileCards: boolean): Marked {
  return new Marked({
    gfm: true,
    breaks: false,
    renderer: { code: codeRenderer(fileCards), link },
    tokenizer: { lheading },
  });
}

const chatParser = parser(false);
const cardParser = parser(true);

function parse(text: string, options: MarkdownOptions, formulas: readonly Formula[] = []): string {
  // A code-block hook may render Markdown of its own, so the outer call gets its settings back afterwards.
  const outer = call;
  call = { options, formulas };
  try {
    return (options.fileCards ? cardParser : chatParser).parse(text, { async: false });
  } catch {
    // Thousands of nested quotes overflow the parser's stack; the text is still worth showing.
    return `<p>${escapeHtml(text)}</p>`;
  } finally {
    call = outer;
  }
}

/** Safe HTML for an element of class "md". Screens use the `Markdown` component, which also handles the clicks. */
export function renderMarkdown(text: string, options: MarkdownOptions = {}): string {
  if (options.fileCards) return sanitize(parse(text, options));
  const { text: withoutMath, formulas } = extractMath(text);
  return sanitize(parse(linkCitations(withoutMath, options.sources ?? []), options, formulas), formulas);
}
