import { parseFences, proseLines } from "./fences";
import { stripMarkup } from "./text";

export interface Table {
  /** Its lines, from the header to the last row, with the separator second. */
  rows: string[];
  title: string | null;
}

const SEPARATOR = /^\s*(?:\|\s*)?:?-{2}/;
const CAPTION = /^(?:#{1,4}\s+(.+)|\*\*(.+)\*\*:?)$/;
const CAPTION_REACH = 4;
const CELL_BORDER = /(?<!\\)\|/;

export const isTableLine = (line: string): boolean => /^\s*\|.*\|\s*$/.test(line);

function titleAbove(lines: string[], start: number): string | null {
  const nearest = lines.slice(Math.max(0, start - CAPTION_REACH), start).findLast((line) => line.trim());
  const [, heading, bold] = CAPTION.exec(nearest?.trim() ?? "") ?? [];
  return stripMarkup(heading ?? bold ?? "") || null;
}

export function findTables(text: string, fences = parseFences(text)): Table[] {
  if (!text.includes("|")) return [];
  const lines = proseLines(text, fences);
  const tables: Table[] = [];
  for (let start = 0; start < lines.length; start++) {
    if (!isTableLine(lines[start] ?? "") || !SEPARATOR.test(lines[start + 1] ?? "")) continue;
    let end = start + 2;
    while (isTableLine(lines[end] ?? "")) end++;
    tables.push({ rows: lines.slice(start, end), title: titleAbove(lines, start) });
    start = end - 1;
  }
  return tables;
}

export function cellsOf(row: string): string[] {
  return row
    .trim()
    .replace(/^\||(?<!\\)\|$/g, "")
    .split(CELL_BORDER)
    .map((cell) => cell.trim().replaceAll("\\|", "|").replaceAll("**", ""));
}

const csvField = (cell: string) => (/[;"\n]/.test(cell) ? `"${cell.replaceAll('"', '""')}"` : cell);

/** With ";" between the cells, which is what a spreadsheet in the Russian locale expects. */
export function tableToCsv(table: string): string {
  return table
    .split("\n")
    .filter((line, index) => line.includes("|") && !(index === 1 && SEPARATOR.test(line)))
    .map((line) => cellsOf(line).map(csvField).join(";"))
    .join("\n");
}
