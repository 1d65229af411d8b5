import { api } from "@/shared/service";
import type { Site } from "../types";

export interface Availability {
  ok: boolean;
  error?: string;
}

export interface DomainOffer {
  domain: string;
  buyable: boolean;
  /** Roubles for the first year. */
  price: number | null;
  renew: number;
  /** Why it cannot be bought. */
  note?: string;
}

export type SiteAction = "restore" | "unpublish" | "delete" | "retry" | "detach";

export const checkLabel = (label: string) => api<Availability>(`/api/sites/name?name=${encodeURIComponent(label)}`);

export const publishSite = (chatId: string, name: string) =>
  api<{ site: Site }>("/api/sites", { body: { chatId, name } });

export const fetchSite = (id: string, signal?: AbortSignal) => api<{ site: Site }>(`/api/sites/${id}`, { signal });

/** A reply with a `url` asks the user to go on in the browser. */
export const actOnSite = (id: string, action: SiteAction) =>
  api<{ site?: Site; url?: string }>(`/api/sites/${id}`, { body: { action } });

export const attachDomain = (id: string, domain: string) =>
  api<{ site: Site }>(`/api/sites/${id}`, { body: { action: "attach", domain } });

export const searchDomains = (query: string) =>
  api<{ offers: DomainOffer[] }>(`/api/sites/domains?q=${encodeURIComponent(query)}`);

/** Answers with the payment page. */
export const orderDomain = (siteId: string, domain: string, registrant: Record<string, string>) =>
  api<{ url?: string }>("/api/sites/domains", { body: { siteId, domain, consent: true, registrant } });
