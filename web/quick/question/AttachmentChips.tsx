import { isPicture } from "@/shared/desktop";
import { IconClose, IconFile, IconImage } from "@/shared/icons";
import type { Attachment } from "@/shared/service";
import { IconButton, Spinner } from "@/shared/ui";

interface Props {
  attachments: Attachment[];
  uploading: boolean;
  onRemove: (url: string) => void;
}

export function AttachmentChips({ attachments, uploading, onRemove }: Props) {
  if (attachments.length === 0 && !uploading) return null;
  return (
    <div className="quick-files">
      {attachments.map(({ url, name, type }) => (
        <span key={url} className="quick-file">
          {isPicture({ type }) ? <IconImage size={14} /> : <IconFile size={14} />}
          <span className="ellipsis">{name}</span>
          <IconButton label={`Убрать ${name}`} onClick={() => onRemove(url)}>
            <IconClose size={12} />
          </IconButton>
        </span>
      ))}
      {uploading && (
        <span className="quick-file muted">
          <Spinner size={12} />
          Загружаем…
        </span>
      )}
    </div>
  );
}
