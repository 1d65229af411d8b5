import { type ClipboardEvent, type KeyboardEvent, useRef } from "react";
import { findModel } from "@/shared/catalog";
import { isPicture, pickFiles, takePastedFiles } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAutoGrow, useExternalStore } from "@/shared/hooks";
import { IconArrowUp, IconClose, IconImage, IconStop } from "@/shared/icons";
import type { Attachment } from "@/shared/service";
import { IconButton, isSubmitKey, Select, Spinner } from "@/shared/ui";
import { AttachmentChip } from "./AttachmentChip";
import { namePasted } from "./draft";
import { SITE_MODELS } from "./models";
import type { SiteChat } from "./useSiteChat";
import { VoiceInputButton } from "./VoiceInputButton";

const TALLEST_FIELD = 180;

const modelItems = () =>
  SITE_MODELS.flatMap((id) => findModel(id) ?? []).map(({ id, name }): [string, string] => [id, name]);

export function Composer({ chat }: { chat: SiteChat }) {
  const { draft, chatId, busy } = chat;
  const { text, attachments, uploads } = useExternalStore(draft.store);
  const field = useRef<HTMLTextAreaElement>(null);
  useAutoGrow(field, text, TALLEST_FIELD);

  const canSend = (text.trim() !== "" || attachments.length > 0) && uploads === 0 && !chat.loading;
  const placeholder =
    chat.messages.length === 0 && !chat.loading
      ? "Опишите сайт: чем занимаетесь, что на сайте, контакты"
      : "Что поправить? Например: «добавь раздел с ценами»";

  const pick = () => pickFiles().then((files) => draft.attach(files, chatId), toast);
  const detach = (file: Attachment) =>
    draft.change((now) => ({ attachments: now.attachments.filter((other) => other !== file) }));
  const addSpoken = (spoken: string) => draft.change((now) => ({ text: now.text ? `${now.text} ${spoken}` : spoken }));

  const paste = (event: ClipboardEvent) =>
    takePastedFiles(event).then((files) => draft.attach(files.filter(isPicture).map(namePasted), chatId), toast);

  function pressKey(event: KeyboardEvent) {
    if (!isSubmitKey(event)) return;
    event.preventDefault();
    if (canSend) void chat.send();
  }

  return (
    <div className="sb-box">
      {attachments.length > 0 && (
        <div className="sb-atts">
          {attachments.map((file) => (
            <AttachmentChip key={file.url} file={file}>
              <IconButton label="Убрать" onClick={() => detach(file)}>
                <IconClose size={12} />
              </IconButton>
            </AttachmentChip>
          ))}
        </div>
      )}
      <textarea
        ref={field}
        className="bare-input"
        rows={2}
        value={text}
        placeholder={placeholder}
        aria-label={placeholder}
        onChange={({ target }) => draft.change(() => ({ text: target.value }))}
        onKeyDown={pressKey}
        onPaste={paste}
      />
      <div className="sb-tools">
        <IconButton label="Добавить фото или логотип" onClick={pick}>
          {uploads > 0 ? <Spinner /> : <IconImage />}
        </IconButton>
        <VoiceInputButton disabled={busy} onText={addSpoken} />
        <Select
          className="bar-select"
          aria-label="Нейросеть"
          value={chat.model}
          items={modelItems()}
          onChange={chat.setModel}
        />
        <button
          type="button"
          className="sb-send"
          title={busy ? "Остановить" : "Отправить"}
          aria-label={busy ? "Остановить" : "Отправить"}
          disabled={!busy && !canSend}
          onClick={() => (busy ? chat.stop() : chat.send())}
        >
          {busy ? <IconStop size={14} /> : <IconArrowUp />}
        </button>
      </div>
    </div>
  );
}
