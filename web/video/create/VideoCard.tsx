import type { CSSProperties } from "react";
import { findModel } from "@/shared/catalog";
import { IconDownload, IconOpen, IconVideo } from "@/shared/icons";
import type { MediaItem } from "@/shared/service";
import { Button } from "@/shared/ui";
import {
  ActionButtons,
  ActionSheet,
  actionCaption,
  aspectLabel,
  ElapsedTimer,
  type Generation,
  GenerationError,
  GenerationHeader,
  hasFailed,
  openResult,
  optionsOf,
  PlainResult,
  type ResultActions,
  resultKey,
  type StudioState,
  saveResult,
} from "@/studio";
import { VideoPlayer } from "../kit";
import { askedWith } from "./form";
import type { VideoFormState } from "./useVideoForm";

interface VideoCardProps {
  st: StudioState;
  g: Generation;
  video: VideoFormState;
  actions: ResultActions;
}

const shapeOf = (g: Generation) => ({ "--shape": aspectLabel(optionsOf(g).aspect ?? "16:9") }) as CSSProperties;

function picturesTag(g: Generation): string | undefined {
  const count = g.q.attachments?.length ?? 0;
  const { frames } = optionsOf(g);
  if (count === 0) return undefined;
  if (frames === "refs") return `референсы: ${count}`;
  return frames === "firstlast" ? "первый и последний кадр" : "из фото";
}

function Result({ st, g, video, actions, item, index }: VideoCardProps & { item: MediaItem; index: number }) {
  const title = g.q.content || "видео";
  const isVideo = item.type === "video";
  return (
    <>
      {isVideo ? (
        <VideoPlayer className="vs-screen" style={shapeOf(g)} src={item.url} loop />
      ) : (
        <PlainResult item={item} />
      )}
      <div className="vs-actions">
        <Button size="sm" icon={<IconDownload size={14} />} onClick={() => saveResult(item, title)}>
          Сохранить как…
        </Button>
        <Button variant="ghost" size="sm" icon={<IconOpen size={14} />} onClick={() => openResult(item, title)}>
          Открыть
        </Button>
        {isVideo && (findModel(g.a.model_id) ?? st.model).media?.i2v && (
          <Button
            variant="ghost"
            size="sm"
            title="Последний кадр ролика станет первым кадром следующего - так собирают длинные сцены"
            icon={<IconVideo size={14} />}
            disabled={video.takingFrameOf !== null}
            onClick={() => video.shootOn(g, item.url)}
          >
            {video.takingFrameOf === g.a.id ? "Беру кадр…" : "Снять продолжение"}
          </Button>
        )}
        {isVideo && <ActionButtons a={actions} g={g} index={index} item={item} busy={st.busy} />}
      </div>
      {actions.sheet?.key === resultKey(g, index) && (
        <ActionSheet a={actions} sh={actions.sheet} kind="video" busy={st.busy} />
      )}
    </>
  );
}

export function VideoCard(props: VideoCardProps) {
  const { st, g, video } = props;
  const { duration, resolution, aspect } = optionsOf(g);
  const caption = actionCaption(g);
  const waitingText = caption
    ? "Работаю с роликом… обычно 1-3 минуты"
    : "Снимаю видео… обычно 1-3 минуты. Можно уйти - результат сохранится";

  return (
    <article className="vs-card">
      <GenerationHeader
        st={st}
        g={g}
        title={[caption, g.q.content].filter(Boolean).join(": ")}
        tags={[!caption && duration !== undefined && `${duration} с`, resolution, aspect, picturesTag(g)]}
        onEdit={caption ? undefined : () => video.edit(askedWith(g))}
      />
      {hasFailed(g) && <GenerationError g={g} busy={st.busy} onAgain={() => st.repeat(g)} />}
      {!hasFailed(g) && g.a.media.length === 0 && (
        <div className="vs-screen waiting" style={shapeOf(g)}>
          <ElapsedTimer from={g.a.created_at} label={waitingText} big />
        </div>
      )}
      {g.a.media.map((item, index) => (
        <Result key={item.url} {...props} item={item} index={index} />
      ))}
    </article>
  );
}
