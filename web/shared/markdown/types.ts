/** May draw a fenced block itself: it gets the first word of the info string, the rest of it and the code. */
export type CodeBlockHook = (language: string, meta: string, code: string) => string | null | undefined;

export interface MarkdownOptions {
  /** What the citation markers [1], [2]... point to. */
  sources?: readonly { url: string }[];
  /** Shows a block that names a file as a card. There are no formulas, citations or hook in this mode. */
  fileCards?: boolean;
  /** Skips syntax highlighting. */
  plain?: boolean;
  codeBlockHook?: CodeBlockHook;
}
