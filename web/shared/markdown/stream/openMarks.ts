// While an answer is being written its last paragraph may end inside an emphasis or a code span, whose opening mark
// would show as it stands until the closing one comes. These marks are closed for the moment.

// Indented as far as a list item may indent it.
const FENCE = /^\s*(`{3,}|~{3,})/;
const RUN = /\*+|_+|~+/g;
const THEMATIC_BREAK = /^ {0,3}(?:[*_-] *){3,}$/;

interface Opening {
  mark: string;
  at: number;
}

/** The paragraph with its code spans blanked out, and the code span that is still open, if any. */
function withoutCode(paragraph: string): { prose: string; open?: { run: string; at: number } } {
  let prose = paragraph;
  let open: { run: string; at: number } | undefined;
  for (const { 0: run, index: at } of paragraph.matchAll(/`+/g)) {
    if (!open) open = { run, at };
    else if (run === open.run) {
      prose = prose.slice(0, open.at) + " ".repeat(at + run.length - open.at) + prose.slice(at + run.length);
      open = undefined;
    }
  }
  if (open) prose = prose.slice(0, open.at) + " ".repeat(prose.length - open.at);
  return { prose, open };
}

const isSpace = (char: string | undefined) => char === undefined || /\s/.test(char);
const isWordChar = (char: string | undefined) => char !== undefined && /[\p{L}\p{N}]/u.test(char);

/** The emphasis marks of `prose` that no later mark closes. */
function unclosedEmphasis(prose: string): Opening[] {
  const open: Opening[] = [];
  for (const { 0: mark, index: at } of prose.matchAll(RUN)) {
    const before = prose[at - 1];
    const after = prose[at + mark.length];
    const lineStart = prose.lastIndexOf("\n", at) + 1;
    const line = prose.slice(lineStart, (prose.indexOf("\n", at) + 1 || prose.length + 1) - 1);
    if (before === "\\" || THEMATIC_BREAK.test(line)) continue;
    // A bullet, not an emphasis.
    if (mark === "*" && prose.slice(lineStart, at).trim() === "" && isSpace(after)) continue;
    if (mark[0] === "~" && mark.length !== 2) continue;
    if (mark.length > 3) continue;
    const intraword = mark[0] === "_";
    // A mark at the end may be the start of one that is being written.
    const canOpen = (after === undefined || !isSpace(after)) && !(intraword && isWordChar(before));
    const canClose = !isSpace(before) && !(intraword && isWordChar(after));
    if (canClose && open.at(-1)?.mark === mark) open.pop();
    else if (canOpen) open.push({ mark, at });
  }
  return open;
}

/**
 * Where the prose of the last paragraph begins: after the last blank line or the last fenced block. Nothing when the
 * text ends inside a fenced block, whose blank lines are code.
 */
function lastProseStart(text: string): number | undefined {
  let fence: string | undefined;
  let start = 0;
  let at = 0;
  for (const line of text.split("\n")) {
    at += line.length + 1;
    const run = FENCE.exec(line)?.[1];
    if (fence) {
      if (run && run[0] === fence[0] && run.length >= fence.length && line.trim() === run) {
        fence = undefined;
        start = at;
      }
    } else if (run) fence = run;
    else if (!line.trim()) start = at;
  }
  return fence ? undefined : Math.min(start, text.length);
}

/**
 * The text with the marks of its last paragraph closed that are still open: after what they mark, or, where nothing
 * follows them yet, taken away. Text in code blocks is left alone.
 */
export function closeOpenMarks(text: string): string {
  const start = lastProseStart(text);
  if (start === undefined) return text;
  const paragraph = text.slice(start);

  // Marks inside code are text, also in a span that is still open, which runs to the end.
  const { prose, open } = withoutCode(paragraph);
  let result = paragraph;
  if (open) {
    const code = paragraph.slice(open.at + open.run.length);
    result = code.trim() ? result.trimEnd() + open.run : paragraph.slice(0, open.at);
  }
  for (const { mark, at } of unclosedEmphasis(prose).reverse()) {
    if (result.slice(at + mark.length).trim()) result = result.trimEnd() + mark;
    else result = result.slice(0, at) + result.slice(at + mark.length);
  }
  return text.slice(0, start) + result;
}
