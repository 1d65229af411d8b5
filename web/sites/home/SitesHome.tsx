import { useEffect } from "react";
import { toast } from "@/shared/events";
import { useLoad } from "@/shared/hooks";
import { IconGlobe } from "@/shared/icons";
import { refreshChats, useStore } from "@/shared/store";
import { countText } from "@/shared/text";
import { ViewBody, ViewHeader } from "@/shared/ui";
import { siteStatus } from "../status";
import { fetchSites } from "./api";
import { BuilderFeatures } from "./BuilderFeatures";
import { NewSite } from "./NewSite";
import { SiteRow } from "./SiteRow";
import { SiteStorageMeter } from "./SiteStorageMeter";
import "./home.css";

function summary(count: number, live: number): string {
  if (count === 0) return "сайт для бизнеса - словами, за минуту";
  return countText(count, "сайт", "сайта", "сайтов") + (live > 0 ? ` · опубликовано ${live}` : "");
}

export function SitesHome({ onOpen, onNew }: { onOpen: (chatId: string) => void; onNew: (text: string) => void }) {
  const chats = useStore((store) => store.chats);
  const { data: list, error } = useLoad(fetchSites);
  useEffect(() => void refreshChats(), []);
  useEffect(() => {
    if (error) toast(error);
  }, [error]);

  const rows = chats
    .filter(({ kind }) => kind === "site")
    .map((chat) => ({ chat, site: list?.sites.find(({ chatId }) => chatId === chat.id) }));
  const live = rows.filter(({ site }) => siteStatus(site).kind === "live").length;

  return (
    <section className="view">
      <ViewHeader title="Сайты" sub={summary(rows.length, live)} />
      <ViewBody className="shx">
        <NewSite onNew={onNew} />
        <SiteStorageMeter />
        <div className="shx-cols">
          <section className="shx-list">
            <h2>Ваши сайты {rows.length > 0 && <span className="muted">{rows.length}</span>}</h2>
            {rows.length > 0 ? (
              <ul className="shx-rows">
                {rows.map(({ chat, site }) => (
                  <SiteRow key={chat.id} chat={chat} site={site} onOpen={() => onOpen(chat.id)} />
                ))}
              </ul>
            ) : (
              <div className="shx-empty">
                <IconGlobe size={22} />
                <b>Пока ни одного сайта</b>
                <p>Опишите бизнес выше или выберите заготовку - первый сайт появится здесь.</p>
              </div>
            )}
          </section>
          <BuilderFeatures domain={list?.domain} />
        </div>
      </ViewBody>
    </section>
  );
}
