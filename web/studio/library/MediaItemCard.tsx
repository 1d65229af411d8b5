import { memo } from "react";
import { IconChat, IconDownload, IconPlus } from "@/shared/icons";
import { formatFileSize, formatShortDate } from "@/shared/text";
import { AudioItem } from "./AudioItem";
import { ItemThumbnail } from "./ItemThumbnail";
import { canAttach, isFromChat, itemName } from "./items";
import type { ItemProps } from "./useItemActions";

export const MediaItemCard = memo(function MediaItemCard({ item, actions }: ItemProps) {
  if (item.type === "audio") return <AudioItem item={item} actions={actions} />;

  const open = isFromChat(item)
    ? { text: "Чат", title: `Открыть чат «${item.chatTitle}»`, label: "Открыть чат" }
    : { text: "Открыть", title: `Открыть: ${item.chatTitle}`, label: "Открыть задачу" };
  const size = item.type === "file" && formatFileSize(item.size);

  return (
    <article className="card media-card">
      <ItemThumbnail item={item} actions={actions} />
      <b className="ellipsis">{itemName(item)}</b>
      <small className="hstack wrap muted">
        <span>{formatShortDate(item.created_at)}</span>
        {item.origin === "uploaded" && <span className="tag">загружено</span>}
        {size && <span>{size}</span>}
      </small>
      <footer>
        <button
          type="button"
          className="ico"
          title="Сохранить как…"
          aria-label="Сохранить как…"
          onClick={() => actions.save(item)}
        >
          <IconDownload size={14} />
          <span>Сохранить</span>
        </button>
        <button
          type="button"
          className="ico"
          title={open.title}
          aria-label={open.label}
          onClick={() => actions.openSource(item)}
        >
          <IconChat size={14} />
          <span>{open.text}</span>
        </button>
        {canAttach(item) && (
          <button
            type="button"
            className="ico"
            title="Новый запрос с этой картинкой"
            aria-label="В новый запрос"
            onClick={() => actions.ask(item)}
          >
            <IconPlus size={14} />
            <span>В запрос</span>
          </button>
        )}
      </footer>
    </article>
  );
});
