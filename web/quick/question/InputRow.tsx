import type { ClipboardEvent, KeyboardEvent, RefObject } from "react";
import { findModel, ModelAvatar } from "@/shared/catalog";
import { type LocalFile, pickFiles, takePastedFiles } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAutoGrow, useExternalStore } from "@/shared/hooks";
import { IconAttach, IconChevronDown, IconStop, Logo } from "@/shared/icons";
import { IconButton, isSubmitKey, Spinner } from "@/shared/ui";
import type { Conversation } from "./Conversation";
import { modelName } from "./models";

const MAX_FIELD_PX = 120;

interface Props {
  conversation: Conversation;
  field: RefObject<HTMLTextAreaElement | null>;
  dragging: boolean;
  picking: boolean;
  onPicking: (picking: boolean) => void;
  onFiles: (files: LocalFile[]) => void;
}

export function InputRow({ conversation, field, dragging, picking, onPicking, onFiles }: Props) {
  const { input, messages, model, busy, uploading } = useExternalStore(conversation.state);
  useAutoGrow(field, input, MAX_FIELD_PX);

  function sendOnEnter(event: KeyboardEvent) {
    if (!isSubmitKey(event)) return;
    event.preventDefault();
    void conversation.send();
  }

  async function attachPasted(event: ClipboardEvent) {
    const files = await takePastedFiles(event);
    onFiles(files.map((file) => ({ ...file, name: file.name || "image.png" })));
  }

  const prompt = messages.length > 0 ? "Уточнить…" : "Спросите Тевло";
  return (
    <div className="quick-row">
      <Logo size={18} />
      <textarea
        ref={field}
        className="bare-input"
        rows={1}
        value={input}
        aria-label="Вопрос"
        placeholder={dragging ? "Отпустите, чтобы прикрепить" : prompt}
        onChange={({ target }) => conversation.type(target.value)}
        onKeyDown={sendOnEnter}
        onPaste={attachPasted}
      />
      <IconButton
        label="Прикрепить"
        title="Прикрепить файл или картинку (можно перетащить)"
        onClick={() => pickFiles("any").then(onFiles, toast)}
      >
        <IconAttach />
      </IconButton>
      <button
        type="button"
        className="quick-model"
        title="Модель для быстрого вопроса - запомнится"
        aria-haspopup="listbox"
        aria-expanded={picking}
        onClick={() => onPicking(!picking)}
      >
        <ModelAvatar model={findModel(model)} size={18} />
        <span className="ellipsis">{modelName(model)}</span>
        <IconChevronDown size={12} />
      </button>
      <span className="quick-status">
        {busy && (
          <IconButton label="Стоп" title="Остановить ответ" onClick={() => conversation.stop()}>
            <IconStop />
          </IconButton>
        )}
        {!busy && (uploading > 0 ? <Spinner /> : <kbd>↵</kbd>)}
      </span>
    </div>
  );
}
