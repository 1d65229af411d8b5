import { unhidden } from "@/shared/text";

export const VIDEO_EXTENSIONS = ["mp4", "mov", "webm", "mkv", "avi", "m4v"];

/** The whole name when it has no point. */
export const fileExtension = (name: string) => name.slice(name.lastIndexOf(".") + 1).toLowerCase();

export const isVideoName = (name: string) => VIDEO_EXTENSIONS.includes(fileExtension(name));

export const stripExtension = (name: string) => name.replace(/\.[^.]+$/, "");

function safeName(title: string, maxLength: number): string {
  const words = unhidden(title.replace(/[\p{Cc}\s\\/:*?"<>|]+/gu, " ")).trim();
  return [...words].slice(0, maxLength).join("") || "Видео Тевло";
}

/** What a tool saves its result as. The caller adds the extension. */
export const videoFileName = (title: string) => safeName(title, 80);

/** What the feed of all videos saves an item as. */
export const libraryFileName = (title: string) => safeName(title, 60);
