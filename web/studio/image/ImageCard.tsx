import type { CSSProperties } from "react";
import { findModel } from "@/shared/catalog";
import { mediaUrl } from "@/shared/service";
import { aspectLabel } from "../controls/aspects";
import { ElapsedTimer } from "../feed/ElapsedTimer";
import { GenerationError } from "../feed/GenerationError";
import { GenerationHeader } from "../feed/GenerationHeader";
import { PlainResult } from "../feed/PlainResult";
import { hasFailed, optionsOf, resultKey } from "../session/generations";
import { isPhotoModel } from "../session/models";
import type { Generation } from "../session/types";
import type { StudioState } from "../session/useStudio";
import { PHOTO_TOOL_TITLES } from "./texts";

const MOST_COLUMNS = 4;

interface ImageCardProps {
  st: StudioState;
  g: Generation;
  onView: (key: string) => void;
  onEdit: () => void;
}

function Tiles({ g, onView }: Pick<ImageCardProps, "g" | "onView">) {
  if (g.a.media.some(({ type }) => type !== "image"))
    return g.a.media.map((item) => <PlainResult key={item.url} item={item} />);
  const { aspect, count } = optionsOf(g);
  const tiles = Array.from({ length: g.a.media.length || count || 1 }, (_, index) => ({
    key: resultKey(g, index),
    picture: g.a.media[index],
  }));
  // The picture's proportions decide the width too, or a tall one would be cut to the highest tile.
  const style = { "--ar": aspectLabel(aspect) } as CSSProperties;
  return (
    <div className={`st-tiles n${Math.min(tiles.length, MOST_COLUMNS)}`}>
      {tiles.map(({ key, picture }) =>
        picture ? (
          <button key={key} type="button" className="st-tile" style={style} onClick={() => onView(key)}>
            <img src={mediaUrl(picture.url)} alt={g.q.content} loading="lazy" draggable={false} />
          </button>
        ) : (
          <div key={key} className="st-tile waiting" style={style}>
            <ElapsedTimer from={g.a.created_at} label="Рисую…" big />
          </div>
        ),
      )}
    </div>
  );
}

export function ImageCard({ st, g, onView, onEdit }: ImageCardProps) {
  const model = findModel(g.a.model_id) ?? st.model;
  const isPhotoTool = isPhotoModel(model);
  const { aspect, resolution } = optionsOf(g);
  const inputs = g.q.attachments?.length ?? 0;
  return (
    <article className="st-gen">
      <GenerationHeader
        st={st}
        g={g}
        title={g.q.content || PHOTO_TOOL_TITLES[model.id] || "Фото"}
        tags={[aspect, resolution, inputs > 0 && (isPhotoTool ? "своё фото" : `референсы: ${inputs}`)]}
        onEdit={isPhotoTool ? undefined : onEdit}
      />
      {hasFailed(g) ? (
        <GenerationError g={g} busy={st.busy} onAgain={() => st.repeat(g)} />
      ) : (
        <Tiles g={g} onView={onView} />
      )}
    </article>
  );
}
