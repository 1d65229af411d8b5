import { inlineSiteAssets, isPagePath } from "@/shared/code-files";
import { fileName } from "../files/paths";
import type { Texts } from "../files/projectFiles";
import CONSOLE from "./console.frame.js?raw";

/** On one line, so that the lines of the page's errors keep their numbers. */
const PREVIEW_CONSOLE_BRIDGE = `<script>${CONSOLE.replace(/^\s*\/\/.*$/gm, "").replace(/\s*\n\s*/g, " ")}</script>`;

export function buildPreviewDocument(files: Texts, page: string): string {
  const html = inlineSiteAssets(new Map([...files].map(([path, content]) => [path, { content }])), page);
  const head = /<head[^>]*>/i.exec(html);
  const at = head ? head.index + head[0].length : 0;
  return html.slice(0, at) + PREVIEW_CONSOLE_BRIDGE + html.slice(at);
}

export const usesPage = (script: string) =>
  /\b(document|window|localStorage|requestAnimationFrame|alert)\b/.test(script);

/** The page that loads a script, or else the project's front page. */
export function pageOfScript(files: Texts, script: string): string | undefined {
  const loadsIt = (html: string) =>
    [...html.matchAll(/src=["']([^"']*)["']/g)].some(([, source]) => source?.endsWith(fileName(script)));
  const pages = [...files].filter(([path]) => isPagePath(path));
  return (pages.find(([, html]) => loadsIt(html)) ?? pages.find(([path]) => /(^|\/)index\.html?$/i.test(path)))?.[0];
}
