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

export const fetchSites = (signal: AbortSignal) => api<SiteList>("/api/sites", { signal });

export const fetchStorage = (signal: AbortSignal) => api<Storage>("/api/sites/storage", { signal });
