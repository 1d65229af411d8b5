import { confirmDialog, openLink } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { IconChevronLeft, IconExternal } from "@/shared/icons";
import { openAuthed } from "@/shared/service";
import { Button, cx } from "@/shared/ui";
import { StatusPill } from "../StatusPill";
import { freeHostOf, isPublished } from "../status";
import type { Publication } from "../usePublication";
import { type PanelTab, SITE_PANEL_TABS } from "./panelTabs";
import { SiteTitle } from "./SiteTitle";
import type { Editor } from "./useEditor";
import "./header.css";

interface Props {
  editor: Editor;
  /** The open tab of the side panel. */
  tab: PanelTab | null;
  onTab: (tab: PanelTab | null) => void;
  onBack: () => void;
}

/** Cut, it still tells its whole self. */
function SiteAddress({ url, host }: { url: string; host: string | undefined }) {
  const address = host ?? url.replace(/^\w+:\/\//, "");
  return (
    <button
      type="button"
      className="sb-url ellipsis"
      title={`Открыть сайт в браузере: ${address}`}
      aria-label={address}
      onClick={() => openLink(url)}
    >
      {address}
    </button>
  );
}

function mainLabel({ loaded, republishing, site }: Publication): string {
  if (!loaded) return "Загружаем…";
  if (republishing) return "Публикуем…";
  return site ? "Обновить сайт" : "Опубликовать";
}

export function EditorHeader({ editor, tab, onTab, onBack }: Props) {
  const { chat, publication, unread } = editor;
  const { site } = publication;
  const toggle = (id: PanelTab) => onTab(tab === id ? null : id);

  async function leave() {
    const { pending, settle } = editor.visual;
    const hasEdits = pending || (editor.editing && (await settle()).edits.length > 0);
    if (!hasEdits || (await confirmDialog("Есть несохранённые правки на странице. Уйти без сохранения?"))) onBack();
  }

  return (
    <header className="bar sb-top" data-drag-region>
      <button type="button" className="sb-back" title="Все сайты" onClick={leave}>
        <IconChevronLeft size={14} />
        Сайты
      </button>
      {/* The address takes a line of its own under the name, as wide as the name's room: beside the name and the
          tabs it kept a few letters. */}
      <div className="sb-name" data-drag-region>
        <div className="sb-name-row" data-drag-region>
          <SiteTitle title={chat.title} disabled={!chat.chatId} onRename={chat.rename} />
          {publication.loaded && <StatusPill site={site} />}
        </div>
        {site?.url && isPublished(site) && <SiteAddress url={site.url} host={freeHostOf(site)?.host} />}
      </div>
      <div className={cx("sb-manage", editor.siteChatId && "full")} data-drag-region>
        {publication.stale && <span className="sb-stale">Есть неопубликованные правки</span>}
        {editor.siteChatId ? (
          <nav className="seg sb-toolnav" aria-label="Управление сайтом">
            {SITE_PANEL_TABS.map(({ id, label }) => (
              <button
                key={id}
                type="button"
                className={cx(tab === id && "on")}
                aria-pressed={tab === id}
                onClick={() => toggle(id)}
              >
                {label}
                {id === "leads" && unread > 0 && <span className="sb-badge">{unread}</span>}
              </button>
            ))}
          </nav>
        ) : (
          <Button variant="ghost" size="sm" className={cx(tab && "on")} onClick={() => toggle("pub")}>
            Публикация
          </Button>
        )}
      </div>
      {site && (
        <Button
          variant="ghost"
          size="sm"
          className="sb-pro"
          icon={<IconExternal size={14} />}
          title="«Сайт Pro» на всю страницу: разделы с данными, заказы, схема - откроется в браузере уже со входом"
          aria-label="Сайт Pro"
          onClick={() => openAuthed(`/sites/${chat.chatId}/admin`).catch(toast)}
        >
          <span>Сайт Pro</span>
        </Button>
      )}
      {/* After a failed load it would guess: the publication panel tells of the failure and loads again. */}
      {(publication.loaded || !publication.error) && (
        <Button
          variant="lime"
          size="sm"
          disabled={!editor.files.page || chat.busy || publication.republishing || !publication.loaded}
          onClick={() => (site ? publication.republish() : onTab("pub"))}
        >
          {mainLabel(publication)}
        </Button>
      )}
    </header>
  );
}
