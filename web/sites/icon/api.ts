import type { LocalFile } from "@/shared/desktop";
import { api, uploadTo } from "@/shared/service";
import type { LetterIcon, SiteIconSpec } from "./letter";

interface IconDescription {
  spec: SiteIconSpec;
  /** False for the default icon. */
  custom: boolean;
  colors: string[];
}

export const iconPath = (chatId: string) => `/api/sites/icon?chatId=${chatId}`;

export const describeIcon = (chatId: string, signal: AbortSignal) =>
  api<IconDescription>(`${iconPath(chatId)}&format=json`, { signal });

export const setLetterIcon = (chatId: string, icon: LetterIcon) => api(iconPath(chatId), { body: icon });

export const uploadIcon = (chatId: string, file: LocalFile) => uploadTo(iconPath(chatId), file);

export const resetIcon = (chatId: string) => api(iconPath(chatId), { method: "DELETE" });
