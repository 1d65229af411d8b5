import { saveBytesAs } from "@/shared/desktop";
import { toast } from "@/shared/events";
import type { SlidesReply } from "./api";

export function slidesFileName(title: string): string {
  const name = title
    .replace(/[\\/:*?"<>|]+/g, " ")
    .trim()
    .slice(0, 80);
  return `${name || "Презентация"}.pptx`;
}

export async function saveSlides({ title, file }: SlidesReply): Promise<void> {
  const bytes = Uint8Array.from(atob(file), (character) => character.charCodeAt(0));
  if (await saveBytesAs(bytes, slidesFileName(title))) toast("Презентация сохранена");
}
