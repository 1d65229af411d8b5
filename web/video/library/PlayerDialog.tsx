import { toast } from "@/shared/events";
import { IconClose, IconDownload, IconOpen } from "@/shared/icons";
import { mediaUrl, openRemoteFile } from "@/shared/service";
import { Button, IconButton, Modal } from "@/shared/ui";
import { libraryFileName, VideoPlayer } from "../kit";
import { originLabel, type VideoLibraryItem } from "./items";

interface PlayerDialogProps {
  item: VideoLibraryItem;
  onSave: () => void;
  onOpen: () => void;
  onClose: () => void;
}

export function PlayerDialog({ item, onSave, onOpen, onClose }: PlayerDialogProps) {
  const { title, video } = item;
  if (!video) return null;
  const openInPlayer = () => openRemoteFile(mediaUrl(video), `${libraryFileName(title)}.mp4`).catch(toast);

  return (
    <Modal label={title} className="vh-player" onClose={onClose}>
      <VideoPlayer className="f16x9" src={video} poster={item.poster} autoPlay />
      <div className="hstack">
        <b className="ellipsis grow">{title}</b>
        {item.download && (
          <Button size="sm" icon={<IconDownload size={14} />} onClick={onSave}>
            Сохранить
          </Button>
        )}
        <Button variant="ghost" size="sm" icon={<IconOpen size={14} />} onClick={openInPlayer}>
          В плеере
        </Button>
        <Button variant="ghost" size="sm" onClick={onOpen}>
          {originLabel(item)}
        </Button>
        <IconButton label="Закрыть" onClick={onClose}>
          <IconClose />
        </IconButton>
      </div>
    </Modal>
  );
}
