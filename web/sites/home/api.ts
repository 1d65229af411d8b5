import { api } from "@/shared/service";
import type { Site } from "../types";

export interface SiteList {
  sites: Site[];
  /** The parent domain of free addresses. */
  domain?: string;
}

interface Storage {
  label: string;
  used: number;
  quota: number;
  /** "warn" and "full" change the colours. */
  level?: string;
  warn?: string;
}

/** A list in any other form did not load: every site would be told as a draft. */
export async function fetchSites(signal: AbortSignal): Promise<SiteList> {
  const list = await api<Partial<SiteList>>("/api/sites", { signal });
  if (!Array.isArray(list.sites)) throw new Error("the site list came in another form");
  return { ...list, sites: list.sites };
}

export const fetchStorage = (signal: AbortSignal) => api<Storage>("/api/sites/storage", { signal });
