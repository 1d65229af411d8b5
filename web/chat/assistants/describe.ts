import { findModel } from "@/shared/catalog";
import type { AssistantAvatar } from "@/shared/navigation";
import { countText } from "@/shared/text";
import { categoryLabel } from "./options";
import type { CatalogEntry, KnowledgeFile, OwnAssistant, Votes } from "./types";

/** An avatar whose character was left empty gets one. */
export function shownAvatar({ avatar, name }: { avatar: AssistantAvatar; name: string }): AssistantAvatar {
  if (avatar.kind === "letter") return { ...avatar, v: (avatar.v || [...name.trim()][0] || "А").toUpperCase() };
  return avatar.kind === "emoji" ? { ...avatar, v: avatar.v || "🙂" } : avatar;
}

/** Empty until somebody has voted. */
export const approvalText = ({ up = 0, down = 0 }: Partial<Votes>): string =>
  up + down > 0 ? `${Math.round((up / (up + down)) * 100)}% нравится` : "";

export function metaOf(entry: CatalogEntry): string[] {
  const { meta, category, author, uses, model_id } = entry;
  const usage = typeof uses === "number" && countText(uses, "чат", "чата", "чатов");
  const parts = [categoryLabel(category), author, usage, approvalText(entry), findModel(model_id)?.name];
  return meta ?? parts.flatMap((part) => part || []);
}

export function statusOf({ blocked, visibility, status, mod_note }: Partial<OwnAssistant>): string {
  if (blocked) return "Заблокирован модератором";
  if (visibility === "private") return "Только для вас";
  if (visibility === "link") return "По ссылке";
  if (status === "approved") return "В каталоге";
  if (status === "rejected") return mod_note ? `Не прошёл проверку: ${mod_note}` : "Не прошёл проверку";
  return "На проверке";
}

export const knowledgeText = (files = 0): string =>
  files > 0 ? `${countText(files, "файл", "файла", "файлов")} в базе знаний` : "без файлов";

const sizeText = (bytes: number) =>
  bytes > 1e6 ? `${(bytes / 1e6).toFixed(1).replace(".", ",")} МБ` : `${Math.max(1, Math.round(bytes / 1000))} КБ`;

export function fileDetails({ size, chars, type }: KnowledgeFile): string {
  if (chars) return `${sizeText(size)} · ${countText(chars, "знак", "знака", "знаков")} текста`;
  return type === "application/pdf" ? `${sizeText(size)} · PDF читают модели с файлами` : sizeText(size);
}
