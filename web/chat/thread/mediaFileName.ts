import type { MediaItem } from "@/shared/service";

function extensionOf({ type, url }: MediaItem): string {
  if (type === "video") return "mp4";
  if (type === "audio") return /\.wav(\?|$)/.test(url) ? "wav" : "mp3";
  return "png";
}

export function mediaFileName(item: MediaItem): string {
  const stem = (item.title || `qorn-${Date.now()}`).replace(/[\\/:*?"<>|]/g, "");
  return `${stem}.${extensionOf(item)}`;
}
