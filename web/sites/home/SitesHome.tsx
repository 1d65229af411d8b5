import { useEffect } from "react";
import { useLoad } from "@/shared/hooks";
import { IconGlobe } from "@/shared/icons";
import type { Chat } from "@/shared/service";
import { refreshChats, useChatList } from "@/shared/store";
import { countText } from "@/shared/text";
import { LoadView, Placeholder, ViewBody, ViewHeader } from "@/shared/ui";
import { siteStatus } from "../status";
import type { Site } from "../types";
import { fetchSites, type SiteList } from "./api";
import { BuilderFeatures } from "./BuilderFeatures";
import { NewSite } from "./NewSite";
import { SiteRow } from "./SiteRow";
import { SiteStorageMeter } from "./SiteStorageMeter";
import "./home.css";

function summary(count: number, live: number): string {
  if (count === 0) return "сайт для бизнеса - словами, за минуту";
  return countText(count, "сайт", "сайта", "сайтов") + (live > 0 ? ` · опубликовано ${live}` : "");
}

interface HomeRow {
  chat: Chat;
  site: Site | undefined;
}

function rowsOf(chats: readonly Chat[], { sites }: SiteList): HomeRow[] {
  return chats
    .filter(({ kind }) => kind === "site")
    .map((chat) => ({ chat, site: sites.find(({ chatId }) => chatId === chat.id) }));
}

const liveCount = (rows: HomeRow[]) => rows.filter(({ site }) => siteStatus(site).kind === "live").length;

const NO_SITES = (
  <div className="shx-empty">
    <IconGlobe size={22} />
    <b>Пока ни одного сайта</b>
    <p>Опишите бизнес выше или выберите заготовку - первый сайт появится здесь.</p>
  </div>
);

export function SitesHome({ onOpen, onNew }: { onOpen: (chatId: string) => void; onNew: (text: string) => void }) {
  const chatList = useChatList();
  const sites = useLoad(fetchSites);
  useEffect(() => void refreshChats(), []);

  // A row's state and address come from the site list, so without it no row is shown rather than every one as a draft.
  const rows = chatList.data && sites.data && rowsOf(chatList.data, sites.data);
  const loaded = {
    data: rows,
    error: sites.error || chatList.error,
    reload: () => Promise.all([chatList.reload(), sites.reload()]),
  };

  return (
    <section className="view">
      <ViewHeader title="Сайты" sub={rows && summary(rows.length, liveCount(rows))} />
      <ViewBody className="shx">
        <NewSite onNew={onNew} />
        <SiteStorageMeter />
        <div className="shx-cols">
          <section className="shx-list">
            <h2>Ваши сайты {rows && rows.length > 0 && <span className="muted">{rows.length}</span>}</h2>
            <LoadView
              loaded={loaded}
              isEmpty={(shown) => shown.length === 0}
              empty={NO_SITES}
              placeholder={<Placeholder className="shx-ph" count={3} />}
              icon={<IconGlobe />}
            >
              {(shown) => (
                <ul className="shx-rows">
                  {shown.map(({ chat, site }) => (
                    <SiteRow key={chat.id} chat={chat} site={site} onOpen={() => onOpen(chat.id)} />
                  ))}
                </ul>
              )}
            </LoadView>
          </section>
          <BuilderFeatures domain={sites.data?.domain} />
        </div>
      </ViewBody>
    </section>
  );
}
