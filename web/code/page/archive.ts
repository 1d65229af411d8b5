import { filesFromMessages } from "@/shared/code-files";
import { saveBytesAs } from "@/shared/desktop";
import { toast } from "@/shared/events";
import type { Message } from "@/shared/service";
import { unhidden } from "@/shared/text";
import { makeZip } from "@/shared/zip";
import { sanitizeRelativePath } from "../disk/sanitizeRelativePath";

export const archiveName = (folder: string) => `${unhidden(folder.replace(/[^\wа-яё.-]+/gi, "-")) || "project"}.zip`;

/** The latest versions, but for those whose path could be unpacked outside the target. */
export function archiveEntries(messages: Message[]) {
  return [...filesFromMessages(messages).files.values()].flatMap(({ path, content }) => {
    const segments = sanitizeRelativePath(path.replace(/^\/+/, ""));
    return segments ? { path: segments.join("/"), content } : [];
  });
}

export async function saveArchive(messages: Message[], folder: string): Promise<void> {
  const entries = archiveEntries(messages);
  if (entries.length === 0) toast("В проекте пока нет файлов");
  else if (await saveBytesAs(await makeZip(entries).arrayBuffer(), archiveName(folder))) toast("Архив сохранён");
}
