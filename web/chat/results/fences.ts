export interface Fence {
  lang: string;
  /** The rest of the opening line. */
  meta: string;
  content: string;
  closed: boolean;
  /** The numbers of its first and last lines, fences included. */
  start: number;
  end: number;
}

const OPENING = /^ {0,3}(`{3,}|~{3,}) *([^\s`{]*) *(.*)/;
const CLOSING = /^ {0,3}(`{3,}|~{3,})\s*$/;

export function parseFences(text: string): Fence[] {
  if (!text.includes("```") && !text.includes("~~~")) return [];
  const lines = text.split("\n");
  const fences: Fence[] = [];
  for (let start = 0; start < lines.length; start++) {
    const opening = OPENING.exec(lines[start] ?? "");
    if (!opening) continue;
    const [, marker = "", lang = "", meta = ""] = opening;
    let end = start + 1;
    while (end < lines.length && !CLOSING.exec(lines[end] ?? "")?.[1]?.startsWith(marker)) end++;
    const closed = end < lines.length;
    const content = lines.slice(start + 1, end).join("\n");
    fences.push({
      lang,
      meta,
      content: closed || !content.endsWith("\n") ? content : content.slice(0, -1),
      closed,
      start,
      end: closed ? end : end - 1,
    });
    start = end;
  }
  return fences;
}

/** The lines of a text, with those of its fenced blocks left blank. */
export function proseLines(text: string, fences: readonly Fence[]): string[] {
  const lines = text.split("\n");
  for (const { start, end } of fences) lines.fill("", start, end + 1);
  return lines;
}
