import { css } from "@codemirror/lang-css";
import { html } from "@codemirror/lang-html";
import { javascript } from "@codemirror/lang-javascript";
import { json } from "@codemirror/lang-json";
import { markdown } from "@codemirror/lang-markdown";
import { python } from "@codemirror/lang-python";
import type { Extension } from "@codemirror/state";

const LANGUAGES: [RegExp, () => Extension][] = [
  [/\.(js|mjs|cjs|jsx)$/i, () => javascript({ jsx: true })],
  [/\.ts$/i, () => javascript({ typescript: true })],
  [/\.tsx$/i, () => javascript({ typescript: true, jsx: true })],
  [/\.py$/i, python],
  [/\.(html|htm|vue|svelte)$/i, html],
  [/\.(css|scss)$/i, css],
  [/\.json$/i, json],
  [/\.(md|mdx)$/i, markdown],
];

export const languageForPath = (path: string): Extension => LANGUAGES.find(([name]) => name.test(path))?.[1]() ?? [];
