// The three kinds of row in the music feed.
import type { ReactNode } from "react";
import { AudioPlayer } from "@/shared/audio";
import { IconDownload, IconOpen, IconSparkle } from "@/shared/icons";
import { type MediaItem, mediaUrl } from "@/shared/service";
import { Button, Spinner } from "@/shared/ui";
import { ElapsedTimer } from "../feed/ElapsedTimer";
import { GenerationError } from "../feed/GenerationError";
import { openResult, saveResult } from "../files/results";
import { hasFailed, optionsOf } from "../session/generations";
import type { Generation } from "../session/types";
import type { StudioState } from "../session/useStudio";
import { CoverTile } from "./CoverTile";
import { trackMeta, trackTitle, trackTooltip } from "./captions";

export interface Disclosure {
  isOpen: boolean;
  toggle: () => void;
}

export function WaitingRow({ st, g }: { st: StudioState; g: Generation }) {
  const failed = hasFailed(g);
  return (
    <article className="st-track">
      <CoverTile tintKey={`${g.a.id}0`}>{failed ? "!" : <Spinner size={20} />}</CoverTile>
      {failed ? (
        <GenerationError g={g} busy={st.busy} onAgain={() => st.repeat(g)} />
      ) : (
        <div className="card st-waiting">
          <b className="ellipsis" title={trackTooltip(g)}>
            {trackTitle(g)}
          </b>
          <ElapsedTimer from={g.a.created_at} label={optionsOf(g).action ? "Работаю с треком…" : "Пишу трек…"} />
        </div>
      )}
    </article>
  );
}

export function ClipRow({ g, item }: { g: Generation; item: MediaItem }) {
  const title = trackTitle(g, item);
  return (
    <article className="card st-clip">
      {/* biome-ignore lint/a11y/useMediaCaption: the service makes no captions for a song's clip */}
      <video src={mediaUrl(item.url)} controls playsInline preload="metadata" />
      <div>
        <b title={trackTooltip(g, item)}>Клип · {title}</b>
        <p className="muted">Видео для соцсетей</p>
        <Button size="sm" icon={<IconDownload size={14} />} onClick={() => saveResult(item, title)}>
          Сохранить MP4
        </Button>
      </div>
    </article>
  );
}

interface TrackRowProps {
  g: Generation;
  item: MediaItem;
  index: number;
  lyrics: Disclosure;
  /** The row of further actions, where there are any. */
  more?: Disclosure;
  onEdit?: () => void;
  /** Goes under the player. */
  children: ReactNode;
}

export function TrackRow({ g, item, index, lyrics, more, onEdit, children }: TrackRowProps) {
  const title = trackTitle(g, item);
  const buttons = (
    <>
      <button type="button" title="Сохранить как…" onClick={() => saveResult(item, title)}>
        <IconDownload size={14} />
        {/\.wav/i.test(item.url) ? "WAV" : "MP3"}
      </button>
      <button
        type="button"
        title="Открыть в проигрывателе"
        aria-label="Открыть в проигрывателе"
        onClick={() => openResult(item, title)}
      >
        <IconOpen size={14} />
      </button>
      {item.lyrics && (
        <button type="button" aria-expanded={lyrics.isOpen} onClick={lyrics.toggle}>
          Текст
        </button>
      )}
      {more && (
        <button type="button" aria-expanded={more.isOpen} onClick={more.toggle}>
          <IconSparkle size={13} />
          Ещё
        </button>
      )}
      {onEdit && (
        <button type="button" onClick={onEdit}>
          Изменить
        </button>
      )}
    </>
  );

  return (
    <article className="st-track">
      {item.cover ? (
        <img className="st-cover" src={mediaUrl(item.cover)} alt="" draggable={false} />
      ) : (
        <CoverTile tintKey={`${g.a.id}${index}`} />
      )}
      <div className="st-track-main">
        <AudioPlayer
          src={mediaUrl(item.url)}
          title={title}
          titleTooltip={trackTooltip(g, item)}
          meta={trackMeta(g, item)}
          actions={buttons}
        />
        {lyrics.isOpen && <div className="st-lyrics selectable">{item.lyrics}</div>}
        {children}
      </div>
    </article>
  );
}
