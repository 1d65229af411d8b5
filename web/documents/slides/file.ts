import { saveBytesAs } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { fromBase64, unhidden } from "@/shared/text";
import type { SlidesReply } from "./api";

export function slidesFileName(title: string): string {
  const name = unhidden(title.replace(/[\\/:*?"<>|]+/g, " "))
    .trim()
    .slice(0, 80);
  return `${name || "Презентация"}.pptx`;
}

export async function saveSlides({ title, file }: SlidesReply): Promise<void> {
  if (await saveBytesAs(fromBase64(file), slidesFileName(title))) toast("Презентация сохранена");
}
