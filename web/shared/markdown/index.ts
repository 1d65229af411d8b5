export { escapeHtml } from "./escapeHtml";
export { loadKatex } from "./katex";
export { Markdown } from "./Markdown";
export { loadedRenderer, loadRenderer, useRendererVersion } from "./renderer";
export type { CodeBlockHook } from "./types";
