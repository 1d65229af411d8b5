import { openExternal } from "@/shared/desktop";
import { IconOpen } from "@/shared/icons";
import { CopyButton } from "@/shared/ui";
import { Note } from "../panel/parts";
import type { Site, SiteHost } from "../types";

const KINDS = { free: "Адрес", bought: "Купленный домен", own: "Свой домен" };
const BADGES = { live: "HTTPS", error: "Ошибка", dns: "Ждём DNS", cert: "Сертификат" };

function noteFor({ status, kind, error }: SiteHost, { mock }: Site): string {
  switch (status) {
    case "dns":
      return kind === "bought"
        ? "Домен зарегистрирован, ждём, пока DNS применится - обычно от 1 до 24 часов. Дальше сертификат выпустится сам."
        : "Ждём запись DNS. Добавьте её у регистратора домена и нажмите «Проверить».";
    case "cert":
      return `Выпускаем сертификат HTTPS. Обычно это пара минут, иногда до 30 - окно можно закрыть, всё доделается само.${mock ? "" : " Пока сайт уже открывается по http://."}`;
    case "live":
      return "Работает по HTTPS.";
    case "error":
      return error || "Ошибка";
  }
}

export function SiteHostCard({ host, site }: { host: SiteHost; site: Site }) {
  const { status, records = [] } = host;
  return (
    <div className={`sp-host ${status}`}>
      <div className="sp-host-h">
        <small>{KINDS[host.kind]}</small>
        <span className={`sp-badge sb-pill ${status}`}>{BADGES[status]}</span>
      </div>
      <button type="button" className="sp-link" onClick={() => openExternal(host.url)}>
        {host.host} <IconOpen size={12} />
      </button>
      <Note>{noteFor(host, site)}</Note>
      {status === "dns" && records.length > 0 && (
        <>
          <Note>
            {host.apex
              ? "У регистратора домена добавьте записи (старые A-записи для @ и www удалите):"
              : "У регистратора домена добавьте запись:"}
          </Note>
          <table className="sp-dns">
            <thead>
              <tr>
                <th>Тип</th>
                <th>Имя</th>
                <th>Значение</th>
                <td />
              </tr>
            </thead>
            <tbody>
              {records.map(({ type, name, value }) => (
                <tr key={`${type} ${name} ${value}`}>
                  <td>{type}</td>
                  <td>
                    <code>{name}</code>
                  </td>
                  <td>
                    <code>{value}</code>
                  </td>
                  <td>
                    <CopyButton text={value} />
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
          <Note>Изменения DNS расходятся от нескольких минут до суток. Проверяем сами каждые пару минут.</Note>
        </>
      )}
    </div>
  );
}
