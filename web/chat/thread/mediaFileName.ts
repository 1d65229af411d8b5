import type { MediaItem } from "@/shared/service";
import { fileStem } from "../fileStem";

function extensionOf({ type, url }: MediaItem): string {
  if (type === "video") return "mp4";
  if (type === "audio") return /\.wav(\?|$)/.test(url) ? "wav" : "mp3";
  return "png";
}

export function mediaFileName(item: MediaItem): string {
  return `${fileStem(item.title ?? "") || `qorn-${Date.now()}`}.${extensionOf(item)}`;
}
