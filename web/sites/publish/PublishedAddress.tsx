import { openExternal } from "@/shared/desktop";
import { IconOpen, IconRetry } from "@/shared/icons";
import { Button } from "@/shared/ui";
import { Note } from "../panel/parts";
import { freeHostOf, isPublished } from "../status";
import type { Site } from "../types";
import type { Publication } from "../usePublication";
import { SiteHostCard } from "./SiteHostCard";

export function PublishedAddress({
  site,
  publication: { stale, republish, republishing },
}: {
  site: Site;
  publication: Publication;
}) {
  const host = freeHostOf(site);
  return (
    <>
      {host && <SiteHostCard host={host} site={site} />}
      <div className="sp-row">
        <Button variant="lime" size="sm" icon={<IconRetry size={14} />} busy={republishing} onClick={republish}>
          {isPublished(site) ? "Обновить сайт" : "Вернуть в публикацию"}
        </Button>
        {site.url && (
          <Button variant="ghost" size="sm" icon={<IconOpen size={14} />} onClick={() => openExternal(site.url)}>
            Открыть
          </Button>
        )}
      </div>
      {stale ? (
        <Note className="sbp-dirty">После публикации были правки - нажмите «Обновить сайт», чтобы выложить их.</Note>
      ) : (
        <Note>Правки в чате не попадают в интернет, пока вы не нажмёте «Обновить сайт».</Note>
      )}
    </>
  );
}
