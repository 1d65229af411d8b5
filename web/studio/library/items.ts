import type { Attachment } from "@/shared/service";
import { unhidden } from "@/shared/text";
import type { LibraryItem } from "./api";

const MAX_NAME_LENGTH = 80;
const FALLBACK_NAME = "Тевло";
const DEFAULT_MEDIA_EXTENSIONS: Record<string, string> = { image: "png", video: "mp4", audio: "mp3", file: "bin" };

export const itemName = ({ title, chatTitle }: LibraryItem) => title || chatTitle || "Без названия";

export const isFromChat = ({ source }: LibraryItem) => source === "chat";

/** Only a picture that the service keeps can be attached without a new upload. */
export const canAttach = ({ type, url }: LibraryItem) => type === "image" && url.startsWith("/api/media/");

export const asAttachment = ({ title, mime, url, size }: LibraryItem): Attachment => ({
  name: title || "картинка.png",
  type: mime || "image/png",
  url,
  size: size ?? 0,
});

/** In lower case and without the point; empty when the name or address has none. */
export const fileExtension = (text = "") => text.match(/\.([a-z\d]{1,5})(?:$|\?)/i)?.[1]?.toLowerCase() ?? "";

export function mediaFileName({ title, chatTitle, url, type }: LibraryItem): string {
  const cleaned = unhidden((title || chatTitle || "").replace(/[\p{Cc}\s\\/:*?<>|"]+/gu, " ")).trim();
  const name = [...cleaned].slice(0, MAX_NAME_LENGTH).join("") || FALLBACK_NAME;
  const extension = fileExtension(url) || fileExtension(title || "") || DEFAULT_MEDIA_EXTENSIONS[type] || "bin";
  return name.toLowerCase().endsWith(`.${extension}`) ? name : `${name}.${extension}`;
}

function percentDecoded(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

export function parseToolHref(href: string | undefined): { tab: string; job: string | null } | null {
  const tab = href?.match(/[?&]tab=([a-z]+)/)?.[1];
  const job = href?.match(/[?&]job=([^&]+)/)?.[1];
  return tab ? { tab, job: job ? percentDecoded(job) : null } : null;
}
