import { toast } from "@/shared/events";
import { type MediaItem, mediaUrl, openRemoteFile, saveUrlAs } from "@/shared/service";
import { unhidden } from "@/shared/text";

type Result = Pick<MediaItem, "url" | "type">;

const MAX_NAME_LENGTH = 60;

function extensionOf(url: string, type: string): string {
  if (type === "video") return ".mp4";
  if (type === "audio") return /\.wav($|\?)/i.test(url) ? ".wav" : ".mp3";
  return ".png";
}

/** As much of a title as a file's name can hold; possibly nothing. */
export const fileBaseName = (title: string) =>
  [...unhidden(title.replace(/[\\/:*?"<>|\n]/g, ""))].slice(0, MAX_NAME_LENGTH).join("").trim();

export function resultFileName(title: string, url: string, type: string): string {
  return (fileBaseName(title) || `qorn-${Date.now()}`) + extensionOf(url, type);
}

/** "Сохранить как…", with the toast that tells how it ended. */
export async function saveAs(url: string, name: string): Promise<void> {
  try {
    if (await saveUrlAs(mediaUrl(url), name)) toast("Сохранено");
  } catch (error) {
    toast(error);
  }
}

export const saveResult = ({ url, type }: Result, title: string) => saveAs(url, resultFileName(title, url, type));

/** Shows a result in the system's own program for it. */
export function openResult({ url, type }: Result, title: string, onError: (error: unknown) => void = toast) {
  return openRemoteFile(mediaUrl(url), resultFileName(title, url, type)).catch(onError);
}
