export { escapeHtml } from "./escapeHtml";
export { highlightCode } from "./highlight";
export { loadKatex, useKatexVersion } from "./katex";
export { Markdown } from "./Markdown";
export { renderMarkdown } from "./renderMarkdown";
export type { CodeBlockHook } from "./types";
