import { useState } from "react";
import { toast } from "@/shared/events";
import { useLoad, usePolling } from "@/shared/hooks";
import { IconVideo } from "@/shared/icons";
import type { VideoTab } from "@/shared/navigation";
import { api, openAuthed, saveFile } from "@/shared/service";
import { useStore } from "@/shared/store";
import { Button, Chip, EmptyState, LoadView } from "@/shared/ui";
import { FeedRow } from "./FeedRow";
import {
  downloadName,
  isLibraryItem,
  itemsFrom,
  linkParameter,
  type SourceFilter,
  VIDEO_LIBRARY_SOURCES,
  type VideoLibraryItem,
} from "./items";
import { PlayerDialog } from "./PlayerDialog";
import "./library.css";

const REFRESH_MS = 8000;

interface VideoFeedProps {
  onCreate: () => void;
  onOpenChat: (chatId: string) => void;
  onOpenTool: (tab: VideoTab, jobId: string) => void;
}

/**
 * The feed in a reply: its well-formed entries. A reply that holds no list, or only entries in another form, as a body
 * cut short or garbled does, counts as a failed load: the feed shown so far stays.
 */
async function loadFeed(signal: AbortSignal): Promise<VideoLibraryItem[]> {
  const { items } = await api<{ items?: unknown }>("/api/video/library", { signal });
  const shown = Array.isArray(items) ? items.filter(isLibraryItem) : [];
  if (Array.isArray(items) && (shown.length > 0 || items.length === 0)) return shown;
  throw new Error("the video library came in another form");
}

/** Refreshed while something is being made. */
function useFeed() {
  const loaded = useLoad(loadFeed);
  const isRunning = loaded.data?.some(({ status }) => status === "running") ?? false;
  usePolling(loaded.reload, isRunning ? REFRESH_MS : null);
  return loaded;
}

async function save({ title, download }: VideoLibraryItem) {
  if (download && (await saveFile(download, downloadName(title, download)))) toast("Сохранено");
}

function EmptyFeed({ onCreate }: Pick<VideoFeedProps, "onCreate">) {
  const isMember = useStore(({ me }) => Boolean(me?.user && !me.user.guest));
  const text = isMember
    ? "Ролики из студии, работы «Режиссёра», клипы из «Нарезки» и дубляж - одной лентой, со статусом и сохранением."
    : "Лента видео - после входа по почте: ролики из студии, работы «Режиссёра», клипы из «Нарезки» и дубляж.";
  return (
    <EmptyState icon={<IconVideo />} title="Здесь будут все ваши видео" text={text}>
      <Button variant="primary" onClick={() => onCreate()}>
        Создать первое видео
      </Button>
    </EmptyState>
  );
}

/** All the user's videos, whatever made them. */
export function VideoFeed({ onCreate, onOpenChat, onOpenTool }: VideoFeedProps) {
  const loaded = useFeed();
  const [filter, setFilter] = useState<SourceFilter>("all");
  const [playing, setPlaying] = useState<VideoLibraryItem | null>(null);

  const actionsOf = (item: VideoLibraryItem) => ({
    onSave: () => save(item).catch(toast),
    onOpen() {
      setPlaying(null);
      const chatId = linkParameter(item, "chat");
      if (item.source !== "studio") onOpenTool(item.source, linkParameter(item, "job") ?? item.id);
      else if (chatId) onOpenChat(chatId);
      else openAuthed(item.href).catch(toast);
    },
  });

  return (
    <LoadView
      loaded={loaded}
      icon={<IconVideo />}
      isEmpty={(items) => items.length === 0}
      empty={<EmptyFeed onCreate={onCreate} />}
    >
      {(items) => (
        <>
          <fieldset className="vt-actions vh-filter" aria-label="Откуда видео">
            {VIDEO_LIBRARY_SOURCES.map(([source, label]) => {
              const count = itemsFrom(items, source).length;
              return (
                count > 0 && (
                  <Chip key={source} on={source === filter} onClick={() => setFilter(source)}>
                    {label} <small>{count}</small>
                  </Chip>
                )
              );
            })}
          </fieldset>
          <ul className="vh-feed">
            {itemsFrom(items, filter).map((item) => (
              <FeedRow
                key={`${item.source} ${item.id}`}
                item={item}
                onPlay={() => setPlaying(item)}
                {...actionsOf(item)}
              />
            ))}
          </ul>
          {playing && <PlayerDialog item={playing} onClose={() => setPlaying(null)} {...actionsOf(playing)} />}
        </>
      )}
    </LoadView>
  );
}
