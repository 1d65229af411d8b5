import type { Message } from "@/shared/service";
import type { Site } from "./types";

const STATUS_TEXTS = {
  draft: "Черновик",
  off: "Снят с публикации",
  error: "Ошибка",
  cert: "Выпускаем сертификат",
  live: "Опубликован",
};

type StatusKind = keyof typeof STATUS_TEXTS;

export const freeHostOf = (site: Site | null | undefined) => site?.hosts.find(({ kind }) => kind === "free");

/** The own or the bought domain. */
export const attachedHostOf = (site: Site | null | undefined) => site?.hosts.find(({ kind }) => kind !== "free");

export const isPublished = (site: Site | null | undefined) => Boolean(site && site.status !== "off");

function statusKind(site: Site | null | undefined): StatusKind {
  if (!site) return "draft";
  if (site.status === "off") return "off";
  const status = freeHostOf(site)?.status ?? "live";
  return status === "dns" ? "cert" : status;
}

/** Follows the free address alone: an own or a bought domain does not change it. */
export function siteStatus(site: Site | null | undefined): { kind: StatusKind; text: string } {
  const kind = statusKind(site);
  return { kind, text: STATUS_TEXTS[kind] };
}

/** The chat holds changes that the published copy lacks. */
export function isStale(site: Site | null, messages: readonly Message[]): boolean {
  const newest = messages.findLast(({ role, status }) => role === "assistant" && status === "done");
  return Boolean(site?.publishedAt && newest && newest.created_at > site.publishedAt);
}
