import { saveBytesAs } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction, useCopy } from "@/shared/hooks";
import { IconChat, IconCopy, IconDownload, IconTrash } from "@/shared/icons";
import { Markdown } from "@/shared/markdown";
import { Button, IconButton, ViewBody } from "@/shared/ui";
import { downloadExport } from "../api";
import { fileStem } from "../fileStem";
import type { Note } from "./api";

interface NotePageProps {
  note: Note;
  onOpen: (chatId: string) => void;
  onDelete: () => void;
}

export function NotePage({ note: { id, title, content, chat_id }, onOpen, onDelete }: NotePageProps) {
  const { copy } = useCopy();
  const [saveAsWord, saving] = useAction(async () =>
    saveBytesAs(await downloadExport(id, "docx"), `${fileStem(title) || "Заметка"}.docx`),
  );

  return (
    <ViewBody width="narrow" className="note">
      <div className="hstack wrap">
        {chat_id && (
          <Button size="sm" icon={<IconChat size={14} />} onClick={() => onOpen(chat_id)}>
            Открыть чат
          </Button>
        )}
        <Button size="sm" icon={<IconDownload size={14} />} busy={saving} onClick={saveAsWord}>
          Word
        </Button>
        <Button
          size="sm"
          icon={<IconCopy size={14} />}
          onClick={async () => (await copy(content)) && toast("Скопировано")}
        >
          Копировать
        </Button>
        <IconButton label="Удалить заметку" className="danger" onClick={onDelete}>
          <IconTrash />
        </IconButton>
      </div>
      <h1 className="selectable">{title}</h1>
      <Markdown text={content} />
    </ViewBody>
  );
}
