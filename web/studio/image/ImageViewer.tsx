import { findModel } from "@/shared/catalog";
import { useDomEvent } from "@/shared/hooks";
import { IconDownload, IconOpen } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { Button, Modal } from "@/shared/ui";
import { openResult, saveResult } from "../files/results";
import { optionsOf, resultKey } from "../session/generations";
import type { StudioState } from "../session/useStudio";
import { type FollowUpHandlers, FollowUps } from "./FollowUps";
import "./viewer.css";

interface ImageViewerProps extends FollowUpHandlers {
  st: StudioState;
  viewedKey: string;
  /** Null closes the viewer. */
  onView: (key: string | null) => void;
}

/** One picture over the whole window, with the way to all others of the session. */
export function ImageViewer({ st, viewedKey, onView, ...handlers }: ImageViewerProps) {
  const pictures = st.gens.flatMap((g) =>
    g.a.media.flatMap(({ type, url }, index) => (type === "image" ? [{ key: resultKey(g, index), g, url }] : [])),
  );
  const position = pictures.findIndex(({ key }) => key === viewedKey);
  const viewed = pictures[position];
  const close = () => onView(null);
  const move = (by: number) => onView(pictures[position + by]?.key ?? viewedKey);

  useDomEvent(
    "keydown",
    ({ key }) => {
      if (key === "ArrowLeft") move(-1);
      if (key === "ArrowRight") move(1);
    },
    { enabled: viewed !== undefined },
  );
  if (!viewed) return null;

  const { g, url } = viewed;
  const prompt = g.q.content;
  const file = { url, type: "image" } as const;

  return (
    <Modal label="Просмотр картинки" className="st-viewer" backdropClassName="st-viewer-bg" onClose={close}>
      <div className="st-viewer-stage">
        <img
          src={mediaUrl(url)}
          alt={prompt}
          draggable={false}
          onDoubleClick={() => openResult(file, prompt, () => {})}
        />
        {pictures.length > 1 && (
          <>
            <button type="button" aria-label="Предыдущая" aria-disabled={position === 0} onClick={() => move(-1)}>
              ‹
            </button>
            <button
              type="button"
              aria-label="Следующая"
              aria-disabled={position === pictures.length - 1}
              onClick={() => move(1)}
            >
              ›
            </button>
          </>
        )}
      </div>
      <aside className="st-viewer-side">
        <p className="selectable">{prompt || "Без промпта"}</p>
        <small className="muted">
          {[findModel(g.a.model_id)?.name, optionsOf(g).aspect].filter(Boolean).join(" · ")}
        </small>
        <div className="hstack">
          <Button variant="primary" icon={<IconDownload size={14} />} onClick={() => saveResult(file, prompt)}>
            Сохранить как…
          </Button>
          <Button icon={<IconOpen size={14} />} onClick={() => openResult(file, prompt)}>
            Открыть
          </Button>
        </div>
        <h3 className="v-h">Что дальше</h3>
        <FollowUps st={st} g={g} url={url} onChosen={close} {...handlers} />
        <Button variant="ghost" onClick={close}>
          Закрыть · Esc
        </Button>
      </aside>
    </Modal>
  );
}
