import { toast } from "@/shared/events";
import { IconClose } from "@/shared/icons";
import { uploadCancel } from "@/shared/service";
import { IconButton, ProgressBar, Spinner } from "@/shared/ui";
import { AttachmentChip } from "../AttachmentChip";
import { useDraft, useSession } from "../session/context";
import type { LargeUpload } from "../session/Draft";

function UploadChip({ id, name, pct }: LargeUpload) {
  return (
    <div className="att att-upload" title={name}>
      <span className="att-preview">
        <Spinner />
      </span>
      <span className="ellipsis">{name}</span>
      <span className="att-pct">{pct}%</span>
      <IconButton label="Отменить загрузку" onClick={() => uploadCancel(id).catch(toast)}>
        <IconClose size={12} />
      </IconButton>
      <ProgressBar percent={pct} label={name} />
    </div>
  );
}

export function DraftAttachments() {
  const { draft } = useSession();
  const attachments = useDraft((state) => state.attachments);
  const largeUploads = useDraft((state) => state.largeUploads);
  const uploading = useDraft((state) => state.uploading);
  if (attachments.length + uploading === 0) return null;

  return (
    <div className="atts">
      {attachments.map((attachment) => (
        <AttachmentChip key={attachment.url + attachment.name} attachment={attachment}>
          <IconButton label="Убрать" onClick={() => draft.detach(attachment.url)}>
            <IconClose size={12} />
          </IconButton>
        </AttachmentChip>
      ))}
      {largeUploads.map((upload) => (
        <UploadChip key={upload.id} {...upload} />
      ))}
      {uploading > largeUploads.length && (
        <div className="att muted">
          <span className="att-preview">
            <Spinner />
          </span>
          Загружаем…
        </div>
      )}
    </div>
  );
}
