import hljs from "highlight.js/lib/common";
import { escapeHtml } from "./escapeHtml";
import "./highlight.css";

/** Detection runs every grammar over its sample, so it reads only the beginning of a block. */
const DETECTION_SAMPLE = 4000;

/** HTML for the inside of a `code.hljs` element. */
export function highlightCode(code: string, language: string, detect = false, sample = DETECTION_SAMPLE): string {
  try {
    const known = hljs.getLanguage(language) ? language : detect && hljs.highlightAuto(code.slice(0, sample)).language;
    return known ? hljs.highlight(code, { language: known, ignoreIllegals: true }).value : escapeHtml(code);
  } catch {
    return escapeHtml(code);
  }
}
