import { IconDownload, IconPlay, IconVideo } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { formatWhen } from "@/shared/text";
import { Button, cx } from "@/shared/ui";
import { progressText } from "../jobs";
import { clipsText, dotted, VideoPlayer } from "../kit";
import { originLabel, VIDEO_STATUS_TEXTS, type VideoLibraryItem } from "./items";

interface FeedRowProps {
  item: VideoLibraryItem;
  onPlay: () => void;
  onSave: () => void;
  onOpen: () => void;
}

function Still({ item: { poster, video } }: Pick<FeedRowProps, "item">) {
  if (poster) return <img src={mediaUrl(poster)} alt="" loading="lazy" draggable={false} />;
  return video ? <VideoPlayer src={`${video}#t=0.5`} controls={false} muted /> : <IconVideo size={20} />;
}

export function FeedRow({ item, onPlay, onSave, onOpen }: FeedRowProps) {
  const { title, status, progress, source, count = 0 } = item;
  const isPlayable = status === "done" && Boolean(item.video);
  const percent = status === "running" && typeof progress === "number" && progressText({ progress });

  return (
    <li className="vh-item">
      <button
        type="button"
        className={cx("vh-thumb", !item.video && "empty")}
        aria-label={`${isPlayable ? "Смотреть" : "Открыть"}: ${title}`}
        onClick={isPlayable ? onPlay : onOpen}
      >
        <Still item={item} />
        {isPlayable && (
          <span className="vh-play">
            <IconPlay size={12} />
          </span>
        )}
        {source === "clips" && count > 1 && <span className="vh-count">{clipsText(count)}</span>}
      </button>
      <div className="vh-text">
        <b className="ellipsis" title={title}>
          {title}
        </b>
        <small>
          <span className="vh-state">
            <i data-status={status} />
            {dotted(VIDEO_STATUS_TEXTS[status], percent)}
          </span>
          {item.sub && <span>{item.sub}</span>}
          <span>{formatWhen(item.created_at)}</span>
        </small>
        {item.error && <small className="err">{item.error}</small>}
      </div>
      <div className="vt-actions">
        {item.download && (
          <Button variant="ghost" size="sm" icon={<IconDownload size={14} />} onClick={onSave}>
            {source === "clips" ? "Все (zip)" : "Сохранить"}
          </Button>
        )}
        <Button variant="ghost" size="sm" onClick={onOpen}>
          {originLabel(item)}
        </Button>
      </div>
    </li>
  );
}
