export interface DiffLine {
  /** In both texts, only in the old one, or only in the new one. */
  t: "=" | "-" | "+";
  s: string;
}

/** Matching takes four bytes for each pair of lines; this keeps it near 16 MB. */
const MAX_LINE_PAIRS = 4_000_000;

/** Gives the length of the longest common subsequence of the lines from `i` and from `j` on. */
function commonLengths(before: string[], after: string[]): (i: number, j: number) => number {
  const width = after.length + 1;
  const table = new Uint32Array((before.length + 1) * width);
  const at = (i: number, j: number) => table[i * width + j] ?? 0;
  for (let i = before.length - 1; i >= 0; i--) {
    for (let j = after.length - 1; j >= 0; j--) {
      table[i * width + j] = before[i] === after[j] ? at(i + 1, j + 1) + 1 : Math.max(at(i + 1, j), at(i, j + 1));
    }
  }
  return at;
}

/** At a change, removals come before additions. Very large texts are not matched: all is removed, then all added. */
export function lineDiff(oldText: string, newText: string): DiffLine[] {
  const before = oldText.split("\n");
  const after = newText.split("\n");
  const matched: DiffLine[] = [];
  let i = 0;
  let j = 0;
  if (before.length * after.length <= MAX_LINE_PAIRS) {
    const common = commonLengths(before, after);
    for (;;) {
      const [oldLine, newLine] = [before[i], after[j]];
      if (oldLine === undefined || newLine === undefined) break;
      const t = oldLine === newLine ? "=" : common(i + 1, j) >= common(i, j + 1) ? "-" : "+";
      matched.push({ t, s: t === "+" ? newLine : oldLine });
      if (t !== "+") i++;
      if (t !== "-") j++;
    }
  }
  return [
    ...matched,
    ...before.slice(i).map((s): DiffLine => ({ t: "-", s })),
    ...after.slice(j).map((s): DiffLine => ({ t: "+", s })),
  ];
}
