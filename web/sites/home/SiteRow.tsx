import { openExternal } from "@/shared/desktop";
import { IconGlobe, IconOpen } from "@/shared/icons";
import type { Chat } from "@/shared/service";
import { formatDayLong } from "@/shared/text";
import { Button, IconButton } from "@/shared/ui";
import { StatusPill } from "../StatusPill";
import { attachedHostOf, freeHostOf, siteStatus } from "../status";
import type { Site } from "../types";

export function SiteRow({ chat, site, onOpen }: { chat: Chat; site: Site | undefined; onOpen: () => void }) {
  const { kind } = siteStatus(site);
  const address = attachedHostOf(site) ?? freeHostOf(site);
  return (
    <li className={`shx-row ${kind}`}>
      <span className="icon-tile shx-row-ic">
        <IconGlobe />
      </span>
      <button type="button" className="shx-row-t" onClick={onOpen}>
        <b className="ellipsis">{chat.title}</b>
        <small className="ellipsis">
          {address ? <span className="shx-host">{address.host}</span> : "адреса пока нет"} · изменён{" "}
          {formatDayLong(chat.updated_at)}
        </small>
      </button>
      <StatusPill site={site} />
      {kind === "live" && address && (
        <IconButton label={`Открыть ${address.host} в браузере`} onClick={() => openExternal(address.url)}>
          <IconOpen />
        </IconButton>
      )}
      <Button variant="ghost" size="sm" className="shx-open" onClick={onOpen}>
        Открыть
      </Button>
    </li>
  );
}
