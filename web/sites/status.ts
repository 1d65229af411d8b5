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

/**
 * A site record in another form, as a body cut short or garbled gives, would take the site off the screen and end
 * the following of its addresses, so it counts as no reply.
 */
export function isSite(value: unknown): value is Site {
  if (typeof value !== "object" || value === null) return false;
  const { id, status, hosts } = value as Partial<Record<keyof Site, unknown>>;
  const isHost = (host: unknown) =>
    typeof host === "object" && host !== null && typeof (host as { status?: unknown }).status === "string";
  return typeof id === "string" && typeof status === "string" && Array.isArray(hosts) && hosts.every(isHost);
}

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
