import { countText } from "@/shared/text";

export const filesText = (n: number) => countText(n, "файл", "файла", "файлов");

export const chatsText = (n: number) => countText(n, "чат", "чата", "чатов");

/** What an import brought, and what the service left out of it. */
export function importedText(label: string, count: number, skipped = 0): string {
  const leftOut = skipped > 0 ? `, пропущено ${skipped} (сборка, зависимости, не код)` : "";
  return `${label}: ${filesText(count)}${leftOut}`;
}
