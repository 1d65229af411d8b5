// Published sites, and the way of their addresses from DNS to HTTPS.
import type { Context } from "hono";
import { refuse, type Service } from "../core/index.ts";
import { siteChat } from "./files.ts";

export const PARENT_DOMAIN = "sites.example";
const SERVER_ADDRESS = "203.0.113.10";

interface Host {
  kind: "free" | "own" | "bought";
  host: string;
  url: string;
  status: "dns" | "cert" | "live" | "error";
  error?: string;
  apex: boolean;
  records: { type: string; name: string; value: string }[];
}

export interface Site {
  id: string;
  chatId: string;
  name: string;
  url: string;
  status: "on" | "off";
  publishedAt: number;
  hosts: Host[];
  order?: { status: "paid" | "registering" | "registered"; domain: string };
}

export const sitesOf = ({ store }: Service) => store.collection<Site>("sites");

export function ownSite(service: Service, c: Context, id: string): Site {
  service.accounts.require(c);
  const site = sitesOf(service).get(id) ?? refuse(404, "Сайт не найден");
  siteChat(service, c, site.chatId);
  return site;
}

/** A domain with "error" in its name fails its first check. */
export async function setUpHost(service: Service, site: Site, host: Host): Promise<void> {
  const fails = host.kind === "own" && host.host.includes("error") && host.status !== "error";
  const reach = (status: Host["status"], error?: string) => {
    Object.assign(host, { status, error });
    sitesOf(service).update(site, { hosts: site.hosts });
  };

  if (host.kind !== "free") {
    reach("dns");
    await service.clock.step("site.dns", 12_000);
    if (fails) return reach("error", "A-запись домена ведёт на другой сервер");
  }
  reach("cert");
  await service.clock.step("site.cert", 8000);
  reach("live");
}

/** Every address leads to the one place where the stand-in serves the site. */
export function addHost(service: Service, site: Site, kind: Host["kind"], name: string): void {
  const labels = name.split(".");
  const apex = labels.length === 2;
  const recordNames = apex ? ["@", "www"] : [labels.slice(0, -2).join(".")];
  const records = kind === "own" ? recordNames.map((one) => ({ type: "A", name: one, value: SERVER_ADDRESS })) : [];
  const host: Host = { kind, host: name, url: site.url, status: "dns", apex, records };
  site.hosts.push(host);
  void setUpHost(service, site, host);
}
