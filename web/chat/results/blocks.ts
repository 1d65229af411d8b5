import { languageOfTag, PLAIN_TAGS } from "./languages";
import { countLines, firstLine, HEADING, shorten, titleFrom } from "./text";
import type { FoundResult } from "./types";

/** A shorter block reads well enough in the answer itself. */
const LEAST_CODE_LINES = 15;
const LEAST_FRAGMENT_LINES = 20;

const FORMULA_TAGS = new Set(["math", "latex", "tex"]);
const PATH_HINT = /(?:path|file|title|filename) *= *["']?([^\s"']+)/i;

/** What a program may be named after, best first. */
const DECLARATIONS = [
  /^(?:export +)?(?:async +)?(?:def|function|func|fn|class|interface|struct|component) +([\p{L}_$][\p{L}\d_$]*)/mu,
  /^(?:export +)?(?:const|let|var) +([\p{L}_$][\p{L}\d_$]*) *= *(?:async *)?\(/mu,
  /create\s+table\s+(?:if\s+not\s+exists\s+)?[`"]?([\p{L}\d_]+)/iu,
];

export const DOCUMENT = { kind: "doc", type: "Документ · MD", ext: "md" } as const;

function isDrawing(tag: string, content: string): boolean {
  if (tag === "svg") return true;
  const mayHoldOne = tag === "xml" || tag === "html" || PLAIN_TAGS.has(tag);
  return mayHoldOne && /^\s*(?:<\?xml[^>]*>\s*)?<svg[\s>]/i.test(content);
}

function looksLikePage(content: string): boolean {
  return (
    /^\s*(?:<!doctype html|<html[\s>])/i.test(content) ||
    (/<body[\s>]/i.test(content) && /<(?:div|section|main|h1|p)[\s>]/i.test(content))
  );
}

function isPage(tag: string, content: string, lines: number, closed: boolean): boolean {
  if (tag !== "html" && tag !== "htm") return (tag === "xml" || PLAIN_TAGS.has(tag)) && looksLikePage(content);
  const beginsAsPage = !closed && /^\s*<(?:!doctype|html)/i.test(content);
  return beginsAsPage || lines >= LEAST_FRAGMENT_LINES || looksLikePage(content);
}

function drawingTitle(content: string): string {
  return titleFrom(/<title[^>]*>([^<]{1,80})<\/title>/i.exec(content)?.[1]) || "Рисунок";
}

function pageTitle(content: string): string {
  return (
    titleFrom(/<title[^>]*>([^<]{1,120})<\/title>/i.exec(content)?.[1]) ||
    titleFrom(/<h1[^>]*>(.{1,200}?)<\/h1>/is.exec(content)?.[1]) ||
    "Страница"
  );
}

function declaredName(code: string): string | undefined {
  for (const declaration of DECLARATIONS) {
    const name = declaration.exec(code)?.[1];
    if (name) return name;
  }
  return undefined;
}

/** The result that a fenced block is, if it is one. */
export function classifyBlock(
  lang: string,
  meta: string,
  content: string,
  closed = true,
): Omit<FoundResult, "idx"> | null {
  const tag = lang.toLowerCase();
  const lines = countLines(content);
  const block = { src: "block", lang: tag, content, lines, partial: !closed } as const;

  if (isDrawing(tag, content))
    return { ...block, kind: "svg", title: drawingTitle(content), type: "Рисунок · SVG", ext: "svg" };
  if (isPage(tag, content, lines, closed))
    return { ...block, kind: "html", lang: "html", title: pageTitle(content), type: "Страница · HTML", ext: "html" };
  if (lines < LEAST_CODE_LINES || PLAIN_TAGS.has(tag) || FORMULA_TAGS.has(tag)) return null;

  const path = PATH_HINT.exec(meta)?.[1];
  if (tag === "markdown" || tag === "md") {
    const title = titleFrom(path ?? HEADING.exec(content)?.[1] ?? firstLine(content)) || "Документ";
    return { ...block, ...DOCUMENT, title };
  }
  const { ext, name } = languageOfTag(tag);
  const title = shorten(path ?? declaredName(content) ?? `Код ${name}`);
  return { ...block, kind: "code", title, type: `Код · ${name}`, ext };
}
