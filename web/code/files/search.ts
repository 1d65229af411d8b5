import type { Texts } from "./projectFiles";

export const MIN_QUERY_LENGTH = 2;
const MAX_HITS = 300;
const MAX_HIT_LENGTH = 160;
const MAX_PALETTE_ROWS = 30;

interface Hit {
  path: string;
  line: number;
  text: string;
}

export function searchFiles(texts: Texts, typed: string): Hit[] {
  const query = typed.trim().toLowerCase();
  const hits: Hit[] = [];
  if (query.length < MIN_QUERY_LENGTH) return hits;
  for (const [path, text] of texts) {
    for (const [index, line] of text.split("\n").entries()) {
      if (!line.toLowerCase().includes(query)) continue;
      hits.push({ path, line: index + 1, text: line.trim().slice(0, MAX_HIT_LENGTH) });
      if (hits.length === MAX_HITS) return hits;
    }
  }
  return hits;
}

export const matchPaths = (paths: string[], query: string) =>
  paths.filter((path) => path.toLowerCase().includes(query.toLowerCase())).slice(0, MAX_PALETTE_ROWS);
