import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { Button } from "@/shared/ui";
import type { SiteHost } from "../types";
import { fetchSite } from "./api";
import { SiteHostCard } from "./SiteHostCard";
import { type SiteProps, useSiteAction } from "./useSiteAction";

export function AttachedDomain({ site, host, onSite }: SiteProps & { host: SiteHost }) {
  const [act, acting] = useSiteAction({ site, onSite });
  const [check, checking] = useAction(async () => {
    onSite((await fetchSite(site.id)).site);
    toast("Проверили - если записи уже добавлены, статус сменится в течение пары минут");
  });
  const isOwn = host.kind === "own";

  return (
    <>
      <SiteHostCard host={host} site={site} />
      <div className="sp-row">
        {isOwn && host.status === "dns" && (
          <Button variant="ghost" size="sm" busy={checking} onClick={check}>
            Проверить
          </Button>
        )}
        {host.status === "error" && (
          <Button variant="ghost" size="sm" disabled={acting} onClick={() => act("retry")}>
            Проверить снова
          </Button>
        )}
        {isOwn && (
          <Button
            variant="ghost"
            size="sm"
            disabled={acting}
            onClick={() => act("detach", `Отключить домен ${host.host} от сайта?`)}
          >
            Отключить
          </Button>
        )}
      </div>
    </>
  );
}
