import { memo } from "react";
import { isPicture } from "@/shared/desktop";
import { IconPencil } from "@/shared/icons";
import type { Message } from "@/shared/service";
import { isStored } from "@/shared/store";
import { cx, IconButton, VariantPager } from "@/shared/ui";
import { AttachmentChip } from "../AttachmentChip";
import { openQuestionVersion } from "../session/branches";
import { useChat, useSession } from "../session/context";
import { isBusy } from "../session/state";
import { QuestionEditor } from "./QuestionEditor";

export const UserMessage = memo(function UserMessage({ message }: { message: Message }) {
  const { id, content, attachments } = message;
  const session = useSession();
  const busy = useChat(isBusy);
  const isEdited = useChat(({ editingId }) => editingId === id);
  const versions = useChat(({ meta }) => meta.versions[id]);
  if (isEdited) return <QuestionEditor question={message} />;

  return (
    <div className={cx("u", !isStored(message) && "fresh")} data-message-id={id}>
      {attachments.length > 0 && (
        <div className={cx("atts", attachments.some(isPicture) && "pictures")}>
          {attachments.map((attachment) => (
            <AttachmentChip key={attachment.url + attachment.name} attachment={attachment} />
          ))}
        </div>
      )}
      {content && (
        <div className="u-line">
          {isStored(message) && !busy && (
            <IconButton
              label="Изменить вопрос - ответ придёт в новой ветке"
              onClick={() => session.update({ editingId: id })}
            >
              <IconPencil size={14} />
            </IconButton>
          )}
          <div className="bubble selectable">{content}</div>
        </div>
      )}
      {content && versions && versions.total > 1 && (
        <VariantPager
          label="Версии вопроса"
          n={versions.n}
          total={versions.total}
          disabled={busy}
          onGo={(wanted) => openQuestionVersion(session, id, wanted)}
        />
      )}
    </div>
  );
});
