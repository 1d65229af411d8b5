import { useEffect, useState } from "react";
import { disposeLater, type PickedFile, pickOneFile, statPickedPath } from "@/shared/desktop";
import { isApp } from "@/shared/env";
import { toast } from "@/shared/events";
import { useLatest } from "@/shared/hooks";
import { IconVideo } from "@/shared/icons";
import { currentWindow } from "@/shared/native";
import { formatSize } from "@/shared/text";
import { cx, ProgressBar } from "@/shared/ui";
import { dotted, VIDEO_EXTENSIONS } from "../kit";
import { TOOL_TEXTS } from "./texts";
import type { VideoTool } from "./types";
import type { Upload } from "./useVideoUpload";

interface VideoUploadZoneProps {
  tool: VideoTool;
  upload: Upload | null;
  onFile: (file: PickedFile) => void;
  onAbort: () => void;
}

function UploadCard({ upload: { name, sent, total }, onAbort }: { upload: Upload; onAbort: () => void }) {
  const percent = total > 0 ? Math.min(100, Math.round((sent / total) * 100)) : 0;
  const isSending = percent < 100;
  const sizes = total > 0 && `${formatSize(sent)} из ${formatSize(total)}`;
  return (
    <section className="card vt-card vt-prog">
      <div className="vt-up-h">
        <b className="ellipsis">{name}</b>
        <span>{isSending ? dotted(`Загружаю… ${percent}%`, sizes) : "Проверяю видео…"}</span>
      </div>
      <ProgressBar className="vt-bar" label="Загрузка видео" percent={percent} />
      {isSending && (
        <button type="button" className="vt-link" onClick={onAbort}>
          Отменить загрузку
        </button>
      )}
    </section>
  );
}

export function VideoUploadZone({ tool, upload, onFile, onAbort }: VideoUploadZoneProps) {
  const [isOver, setOver] = useState(false);
  const take = (picking: Promise<PickedFile | null>) => picking.then((file) => file && onFile(file), toast);

  // Not `useFileDrop`, which refuses files of the size that is usual here.
  const onDrag = useLatest((event: currentWindow.DragDropEvent) => {
    setOver(event.type === "enter" || event.type === "over");
    if (event.type === "drop" && event.paths[0]) void take(statPickedPath(event.paths[0]));
  });
  useEffect(
    () => (isApp ? disposeLater(currentWindow.onDragDrop((event) => onDrag.current(event))) : undefined),
    [onDrag],
  );

  if (upload) return <UploadCard upload={upload} onAbort={onAbort} />;
  return (
    <button
      type="button"
      className={cx("vt-drop", isOver && "over")}
      onClick={() => take(pickOneFile("Видео", { name: "Видео", extensions: VIDEO_EXTENSIONS }))}
    >
      <span className="vt-drop-ic">
        <IconVideo size={22} />
      </span>
      <b>{isOver ? "Отпустите - загрузим видео" : TOOL_TEXTS[tool].invitation}</b>
      <span className="muted small">Выберите файл или перетащите на окно. mp4, mov, webm, mkv</span>
    </button>
  );
}
