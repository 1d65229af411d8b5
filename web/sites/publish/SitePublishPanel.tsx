import { IconGlobe } from "@/shared/icons";
import { LoadView } from "@/shared/ui";
import { SiteIconEditor } from "../icon/SiteIconEditor";
import { Note, Section } from "../panel/parts";
import { SiteSeoPanel } from "../seo/SiteSeoPanel";
import { attachedHostOf, freeHostOf } from "../status";
import type { Site, SitePublishInfo } from "../types";
import type { Publication } from "../usePublication";
import { AttachedDomain } from "./AttachedDomain";
import { DomainPurchase } from "./DomainPurchase";
import { FreeAddressForm } from "./FreeAddressForm";
import { OwnDomainForm } from "./OwnDomainForm";
import { PublishedAddress } from "./PublishedAddress";
import { RemovalActions } from "./RemovalActions";
import "./publish.css";

interface Props {
  chatId: string | null;
  title: string;
  hasPages: boolean;
  publication: Publication;
  /** The editor's edit counter. */
  ver?: number;
}

export function SitePublishPanel(props: Props) {
  const { info, error, reload } = props.publication;
  return (
    <LoadView loaded={{ data: info, error, reload }} icon={<IconGlobe />}>
      {(known) => <PublishSections {...props} info={known} />}
    </LoadView>
  );
}

function PublishSections({ chatId, title, hasPages, publication, ver = 0, info }: Props & { info: SitePublishInfo }) {
  const { site, setSite } = publication;
  if (info.soon && !site) {
    return (
      <Section title="Публикация сайтов скоро">
        <Note>
          Совсем скоро сайт можно будет выложить в интернет одной кнопкой. Пока его можно скачать архивом во вкладке
          «Код».
        </Note>
      </Section>
    );
  }

  return (
    <>
      {chatId && hasPages && (
        <>
          <SiteIconEditor
            chatId={chatId}
            title={title}
            host={freeHostOf(site)?.host ?? `имя.${info.domain}`}
            published={site !== null}
          />
          <SiteSeoPanel chatId={chatId} ver={ver} title={title} />
        </>
      )}
      <Section mark="1" title="Адрес сайта">
        {site ? (
          <PublishedAddress site={site} publication={publication} />
        ) : (
          <FreeAddressForm chatId={chatId} hasPages={hasPages} domain={info.domain} onPublished={setSite} />
        )}
      </Section>
      <Section mark="2" title="Свой домен">
        <OwnDomain site={site} onSite={setSite} />
      </Section>
      <Section mark="3" title="Купить домен">
        <BoughtDomain site={site} offered={site?.buyDomains ?? info.buyDomains} />
      </Section>
      {site && <RemovalActions site={site} onSite={setSite} />}
    </>
  );
}

function OwnDomain({ site, onSite }: { site: Site | null; onSite: Publication["setSite"] }) {
  if (!site)
    return (
      <Note>
        Уже есть домен, например moy-salon.ru? После публикации подключите его - покажем записи DNS, которые нужно
        добавить у регистратора.
      </Note>
    );
  const host = attachedHostOf(site);
  return host ? (
    <AttachedDomain site={site} host={host} onSite={onSite} />
  ) : (
    <OwnDomainForm site={site} onSite={onSite} />
  );
}

function BoughtDomain({ site, offered }: { site: Site | null; offered?: boolean }) {
  if (!offered) return <Note>Покупка доменов скоро - пока подключите свой.</Note>;
  if (!site)
    return (
      <Note>Подберите домен в .ru или .рф после публикации - цена за год видна сразу, сайт откроется на нём сам.</Note>
    );
  const attached = attachedHostOf(site);
  if (attached) return <Note>К сайту уже подключён домен {attached.host}.</Note>;
  if (site.order && /paid|registering/.test(site.order.status))
    return <Note>Оплата получена, регистрируем домен {site.order.domain}…</Note>;
  return <DomainPurchase site={site} />;
}
