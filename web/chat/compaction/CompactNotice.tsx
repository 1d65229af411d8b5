import { useState } from "react";
import { IconShrink } from "@/shared/icons";
import { Markdown } from "@/shared/markdown";
import type { Message } from "@/shared/service";
import { compactNoticeText } from "./noticeText";
import "./compaction.css";

export function CompactNotice({ message }: { message: Message }) {
  const [isOpen, setOpen] = useState(false);
  const text = compactNoticeText(message.params);

  return (
    <section className="compact-notice" aria-label={text} data-message-id={message.id}>
      <div className="compact-line">
        <span className="tag">
          <IconShrink size={13} />
          {text}
        </span>
      </div>
      <button type="button" className="compact-toggle" aria-expanded={isOpen} onClick={() => setOpen(!isOpen)}>
        {isOpen ? "Скрыть резюме" : "Показать резюме"}
      </button>
      {isOpen && (
        <div className="card vstack">
          <Markdown text={message.content} />
          <small className="muted">
            Модель видит это резюме и сообщения ниже. Сообщения выше остаются для вас, но в контекст больше не идут.
          </small>
        </div>
      )}
    </section>
  );
}
