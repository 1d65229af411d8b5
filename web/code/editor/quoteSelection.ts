import type { EditorState } from "@codemirror/state";
import { extensionOf } from "../files/paths";

/** The selection, or else the whole file, as a fenced block under its path and lines. */
export function quoteSelection(path: string, { doc, selection }: EditorState): string {
  const { from, to, empty } = selection.main;
  const first = doc.lineAt(from).number;
  // A selection that ends at the start of a line holds nothing of that line.
  const last = doc.lineAt(Math.max(from, to - 1)).number;
  const lines = empty ? "" : `:${first}${last > first ? `-${last}` : ""}`;
  const text = empty ? doc.toString() : doc.sliceString(from, to);
  return `${path}${lines}\n\`\`\`${extensionOf(path)}\n${text}\n\`\`\`\n`;
}
