import hljs from "highlight.js/lib/common";
import { escapeHtml } from "./escapeHtml";
import "./highlight.css";

/** Detection runs every grammar over its sample, so it reads only the beginning of a block. */
const DETECTION_SAMPLE = 4000;

function detectLanguage(code: string): string | undefined {
  return hljs.highlightAuto(code.slice(0, DETECTION_SAMPLE)).language;
}

/** HTML for the inside of a `code.hljs` element. */
export function highlightCode(code: string, language: string, detect = false): string {
  try {
    const known = hljs.getLanguage(language) ? language : detect && detectLanguage(code);
    return known ? hljs.highlight(code, { language: known, ignoreIllegals: true }).value : escapeHtml(code);
  } catch {
    return escapeHtml(code);
  }
}
