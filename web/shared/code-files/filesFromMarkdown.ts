import { cleanFilePath, isFilePath, languageOfPath } from "./paths";

export interface CodeFile {
  path: string;
  lang: string;
  content: string;
}

const FENCED_BLOCK = /```([^`\n]*)\n([\s\S]*?)```/g;
const PATH_ATTRIBUTE = /(?:^|\s)(?:path|file|title|filename)\s*=\s*("[^"]*"|'[^']*'|\S+)/i;
const PATH_COMMENT =
  /^\s*(?:\/\/|#|<!--|--|\/\*)\s*(?:file|filename|path|файл)\s*:\s*([^\s*>-]\S*?)\s*(?:-->|\*\/)?\s*$/i;

function pathInInfo(info: string): string | undefined {
  const [, word, ...others] = info.split(/\s+/);
  const lone = word && others.length === 0 && isFilePath(cleanFilePath(word)) ? word : undefined;
  return PATH_ATTRIBUTE.exec(info)?.[1] ?? lone;
}

function fileOfBlock(info: string, body: string): CodeFile | undefined {
  let content = body.replace(/\n$/, "");
  let named = pathInInfo(info);
  if (!named) {
    const [firstLine = ""] = content.split("\n", 1);
    named = PATH_COMMENT.exec(firstLine)?.[1];
    content = content.slice(firstLine.length + 1);
  }
  const path = cleanFilePath(named ?? "");
  if (!isFilePath(path) || path.includes("..")) return undefined;
  const [word = ""] = info.split(/\s/, 1);
  return { path, lang: languageOfPath(path, word.includes("=") ? undefined : word), content };
}

/** The files that an answer hands over as fenced blocks naming their path. A block that never closes carries none. */
export function filesFromMarkdown(text: string): CodeFile[] {
  return [...text.matchAll(FENCED_BLOCK)].flatMap(([, info = "", body = ""]) => fileOfBlock(info.trim(), body) ?? []);
}
