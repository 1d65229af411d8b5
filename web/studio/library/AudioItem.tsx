import { AudioPlayer } from "@/shared/audio";
import { IconChat, IconDownload } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { formatShortDate } from "@/shared/text";
import { itemName } from "./items";
import type { ItemProps } from "./useItemActions";

export function AudioItem({ item, actions }: ItemProps) {
  return (
    <article className="media-audio">
      <AudioPlayer
        src={mediaUrl(item.url)}
        title={itemName(item)}
        cover={item.cover && mediaUrl(item.cover)}
        meta={`${formatShortDate(item.created_at)} · ${item.chatTitle}`}
        actions={
          <>
            <button type="button" onClick={() => actions.save(item)}>
              <IconDownload size={14} />
              Сохранить как…
            </button>
            <button type="button" onClick={() => actions.openSource(item)}>
              <IconChat size={14} />
              Открыть чат
            </button>
          </>
        }
      />
    </article>
  );
}
