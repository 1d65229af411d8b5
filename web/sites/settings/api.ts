import { api } from "@/shared/service";
import type { EditReply } from "../manualEdit";

export interface ServiceRow {
  name: string;
  price: string;
  note: string;
}

export interface Look {
  bg?: string;
  surface?: string;
  text?: string;
  muted?: string;
  accent?: string;
  accentText?: string;
  /** Without a font the site keeps its own. */
  fontHead?: string;
  fontBody?: string;
  /** The palette last chosen, until a colour is changed. */
  preset?: string;
}

export interface Settings {
  biz?: Record<string, string>;
  services?: ServiceRow[];
  theme?: Look;
  /** `emailOk` is the address that was confirmed. */
  leads?: { tg?: boolean; email?: string; emailOk?: string };
  seo?: { title?: string; description?: string; noindex?: boolean };
  metrika?: string;
}

export interface SiteSettings {
  settings: Settings;
  /** Whether the site's files have places for business data, the look variables and a lead form. */
  slots: { biz: boolean; theme: boolean; leads: boolean };
}

export type SettingsRequest =
  /** `apply` also writes that part into the site's files. */
  { patch: Settings; apply?: "biz" | "theme" } | { action: "mailCode" } | { action: "mailConfirm"; code: string };

interface SettingsReply extends EditReply {
  settings?: Settings;
  bizHits?: number | boolean;
  themeHits?: number | boolean;
  changed?: string[];
  /** The letter with the code was sent. */
  mail?: boolean;
}

export const fetchSiteSettings = (chatId: string, signal: AbortSignal) =>
  api<SiteSettings>(`/api/sites/settings?chatId=${chatId}`, { signal });

export const postSiteSettings = (chatId: string, request: SettingsRequest) =>
  api<SettingsReply>("/api/sites/settings", { body: { chatId, ...request } });
