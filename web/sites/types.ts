// The service's records of a published site.

export interface DnsRecord {
  type: string;
  name: string;
  value: string;
}

/** One address of a site. */
export interface SiteHost {
  kind: "free" | "bought" | "own";
  host: string;
  url: string;
  status: "dns" | "cert" | "live" | "error";
  error?: string;
  /** The domain is the apex of its zone, so its records cover "@" and "www". */
  apex?: boolean;
  /** What the owner of an own domain must add at the registrar. */
  records?: DnsRecord[];
}

export interface DomainOrder {
  /** "paid" and "registering" while it is under way, then "registered". */
  status: string;
  domain: string;
}

export interface Site {
  id: string;
  /** The label of the free address. */
  name: string;
  url: string;
  /** "off" while it is taken off publication; anything else means published. */
  status: string;
  /** Milliseconds since the epoch. */
  publishedAt?: number;
  chatId?: string;
  hosts: SiteHost[];
  order?: DomainOrder;
  buyDomains?: boolean;
  mock?: boolean;
}

export interface SitePublishInfo {
  site: Site | null;
  /** The service does not publish sites yet. */
  soon?: boolean;
  /** The parent domain of free addresses. */
  domain: string;
  buyDomains?: boolean;
}
