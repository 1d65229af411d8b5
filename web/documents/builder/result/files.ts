import { openBytes, saveBytesAs } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { formatDate, unhidden } from "@/shared/text";
import { type DocFormat, fetchDocFile } from "../api";
import type { DocSummary } from "../rules/types";

export function docFileName(title: string, extension: string): string {
  const name = unhidden(title.replace(/[\\/:*?"<>|«»\s]+/g, " "))
    .trim()
    .slice(0, 90);
  return `${name || "Документ"}.${extension}`;
}

/** "5 мар. 2026 г.", in Russian whatever the system's language. */
export const formatDocDate = (stamp: number): string => formatDate(stamp);

export async function saveDocFile({ id, title }: DocSummary, format: DocFormat): Promise<void> {
  if (await saveBytesAs(await fetchDocFile(id, format), docFileName(title, format))) toast("Сохранено");
}

export async function openDocPdf({ id, title }: DocSummary): Promise<void> {
  await openBytes(await fetchDocFile(id, "pdf"), docFileName(title, "pdf"));
}
