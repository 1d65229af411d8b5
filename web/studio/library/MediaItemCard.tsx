import { memo } from "react";
import { type Icon, IconChat, IconDownload, IconPlus } from "@/shared/icons";
import { formatFileSize, formatShortDate } from "@/shared/text";
import { AudioItem } from "./AudioItem";
import { ItemThumbnail } from "./ItemThumbnail";
import { canAttach, isFromChat, itemName } from "./items";
import type { ItemProps } from "./useItemActions";

interface CardButtonProps {
  icon: Icon;
  /** Hidden on a narrow card. */
  text: string;
  title: string;
  label?: string;
  onClick: () => void;
}

function CardButton({ icon: Glyph, text, title, label = title, onClick }: CardButtonProps) {
  return (
    <button type="button" className="ico" title={title} aria-label={label} onClick={onClick}>
      <Glyph size={14} />
      <span>{text}</span>
    </button>
  );
}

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
        <CardButton icon={IconDownload} text="Сохранить" title="Сохранить как…" onClick={() => actions.save(item)} />
        <CardButton icon={IconChat} {...open} onClick={() => actions.openSource(item)} />
        {canAttach(item) && (
          <CardButton
            icon={IconPlus}
            text="В запрос"
            title="Новый запрос с этой картинкой"
            label="В новый запрос"
            onClick={() => actions.ask(item)}
          />
        )}
      </footer>
    </article>
  );
});
