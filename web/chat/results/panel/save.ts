import { saveBytesAs } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { tableToCsv } from "../tables";
import type { FoundResult } from "../types";

const NAME_LENGTH = 60;
/** Without it Excel does not read a CSV file as UTF-8. */
const BYTE_ORDER_MARK = "\uFEFF";

export function resultDownloadName({ title, ext }: Pick<FoundResult, "title" | "ext">): string {
  const name = title
    .replace(/[«»"'`]/g, "")
    // biome-ignore lint/suspicious/noControlCharactersInRegex: they are what it removes
    .replace(/[\\/:*?<>|\u0000-\u001f\s]+/g, "-")
    .replace(/^[-.]+|-+$/g, "")
    .slice(0, NAME_LENGTH);
  return `${name || "result"}.${ext}`;
}

export async function saveResult(result: FoundResult): Promise<void> {
  const text = result.kind === "table" ? BYTE_ORDER_MARK + tableToCsv(result.content) : result.content;
  if (await saveBytesAs(new TextEncoder().encode(text), resultDownloadName(result))) toast("Сохранено");
}
