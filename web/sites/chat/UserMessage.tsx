import { IconPencil } from "@/shared/icons";
import type { Message } from "@/shared/service";
import { isManualEdit, MANUAL_EDIT_PREFIX } from "../manualEdit";
import { AttachmentChip } from "./AttachmentChip";

const TIME = new Intl.DateTimeFormat("ru-RU", { hour: "2-digit", minute: "2-digit" });

export function UserMessage({ message }: { message: Message }) {
  if (isManualEdit(message)) {
    const note = message.content.slice(MANUAL_EDIT_PREFIX.length);
    return (
      <div className="sb-manual" title={note}>
        <IconPencil size={12} />
        <span className="ellipsis">{note}</span>
        <time>{TIME.format(message.created_at)}</time>
      </div>
    );
  }

  const attached = message.attachments.filter(({ gen }) => !gen);
  return (
    <div className="sb-u">
      {attached.length > 0 && (
        <div className="sb-atts">
          {attached.map((file) => (
            <AttachmentChip key={file.url} file={file} />
          ))}
        </div>
      )}
      {message.content && <div className="bubble">{message.content}</div>}
    </div>
  );
}
