import { toast } from "@/shared/events";
import { useAction, useLoad, usePolling } from "@/shared/hooks";
import { api, type Message } from "@/shared/service";
import { fetchSite } from "./publish/api";
import { isSite, isStale } from "./status";
import type { Site, SitePublishInfo } from "./types";

const HOST_POLL_MS = 5000;

const isWaiting = (site: Site | null) => site?.hosts.some(({ status }) => status === "dns" || status === "cert");

export type Publication = ReturnType<typeof usePublication>;

/** The published copy of a chat's site, followed while one of its addresses is being set up. */
export function usePublication(chatId: string | null, messages: readonly Message[]) {
  const chat = chatId ?? "none";
  const load = (signal: AbortSignal) => api<SitePublishInfo>(`/api/sites?chat=${chat}`, { signal });
  const { data: info, error, reload, update } = useLoad(load, chat, { keepPrevious: true });
  const site = info?.site ?? null;
  const setSite = (next: Site | null) => update((known) => ({ ...known, site: next }));

  usePolling(
    async (signal) => {
      const reply = await fetchSite(site?.id ?? "", signal);
      if (!signal.aborted && isSite(reply.site)) setSite(reply.site);
    },
    isWaiting(site) ? HOST_POLL_MS : null,
    site,
  );

  const [republish, republishing] = useAction(async () => {
    if (!site) return;
    const action = site.status === "off" ? "restore" : "republish";
    setSite((await api<{ site: Site }>(`/api/sites/${site.id}`, { body: { action } })).site);
    toast("Сайт обновлён - изменения уже в интернете");
  });

  return {
    info,
    error,
    reload,
    /** Whether the site's state is known: a failed first load tells nothing of it. */
    loaded: info !== undefined,
    site,
    setSite,
    stale: isStale(site, messages),
    republish,
    republishing,
  };
}
