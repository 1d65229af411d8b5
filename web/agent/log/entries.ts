import type { ToolLogEntry } from "@/shared/service";
import { clipText } from "@/shared/text";
import { asText } from "../tools/input";
import type { ToolCall, ToolResult } from "../tools/types";

const TOOL_LABELS = new Map([
  ["browser_open", "Открываю"],
  ["browser_read", "Читаю страницу"],
  ["browser_click", "Нажимаю"],
  ["browser_type", "Ввожу текст"],
  ["browser_scroll", "Прокручиваю"],
  ["browser_screenshot", "Снимок страницы"],
  ["browser_back", "Назад"],
  ["browser_wait", "Жду загрузку"],
]);

const DIRECTIONS = new Map<unknown, string>([
  ["up", "вверх"],
  ["top", "в начало"],
  ["bottom", "в конец"],
]);

const NOTE_LENGTH = 160;
const VALUE_LENGTH = 60;

export function entryFor(call: ToolCall, result?: ToolResult): ToolLogEntry {
  if (!result) return { ...call, status: "pending" };
  if ("denied" in result) return { ...call, status: "denied", note: "отклонено человеком" };
  if ("error" in result) return { ...call, status: "error", note: result.error };
  const [firstLine = ""] = result.content.split("\n", 1);
  return { ...call, status: "ok", note: clipText(firstLine, NOTE_LENGTH) };
}

/** An entry keeps the place where its id first appeared. */
export const withEntry = (log: ToolLogEntry[], entry: ToolLogEntry): ToolLogEntry[] =>
  log.some(({ id }) => id === entry.id) ? log.map((known) => (known.id === entry.id ? entry : known)) : [...log, entry];

const quoted = (value: unknown) => `«${asText(value)}»`;

/** Cut at a word, with an ellipsis that tells that more was typed or sent. */
const shortened = (value: unknown) => clipText(asText(value), VALUE_LENGTH);

function detailOf({ name, input }: ToolLogEntry): string {
  const { url, label, target, text, direction } = input ?? {};
  switch (name) {
    case "browser_open":
      return asText(url);
    case "browser_click":
      return quoted(label || target);
    case "browser_type":
      return `${quoted(shortened(text))} в ${label ? quoted(label) : "поле"}`;
    case "browser_scroll":
      return DIRECTIONS.get(direction) ?? "вниз";
    case "browser_wait":
      return text ? quoted(text) : "";
    default:
      return "";
  }
}

export const describeToolCall = (entry: ToolLogEntry): string =>
  `${TOOL_LABELS.get(entry.name) ?? entry.name} ${detailOf(entry)}`.trimEnd();

const summarizeInput = (input: object): string =>
  Object.entries(input)
    .slice(0, 3)
    .map(([name, value]) => `${name}: ${shortened(typeof value === "object" ? JSON.stringify(value) : value)}`)
    .join(", ");

export function describeServiceCall({ name, input }: ToolLogEntry): string {
  const summary = summarizeInput(input ?? {});
  return summary ? `${name} (${summary})` : name;
}
