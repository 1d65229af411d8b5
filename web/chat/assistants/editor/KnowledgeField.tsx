import { useRef, useState } from "react";
import { type LocalFile, pickFiles } from "@/shared/desktop";
import { friendlyError } from "@/shared/errors";
import { toast } from "@/shared/events";
import { useFileDrop } from "@/shared/hooks";
import { IconAttach, IconFile, IconTrash } from "@/shared/icons";
import { Button, cx, Field, IconButton } from "@/shared/ui";
import { deleteKnowledge, uploadKnowledge } from "../api";
import { fileDetails } from "../describe";
import { LIMITS } from "../options";
import type { Assistant } from "../types";

interface KnowledgeFieldProps {
  assistant: Assistant;
  onChanged: () => Promise<void>;
}

export function KnowledgeField({ assistant: { id, files = [] }, onChanged }: KnowledgeFieldProps) {
  // Files that are dropped during an upload wait their turn.
  const queue = useRef(Promise.resolve());
  const [batches, setBatches] = useState(0);

  function add(added: LocalFile[]) {
    if (added.length === 0) return;
    setBatches((count) => count + 1);
    queue.current = queue.current.then(async () => {
      for (const file of added)
        await uploadKnowledge(id, file).catch((error) => toast(`${file.name}: ${friendlyError(error)}`));
      await onChanged();
      setBatches((count) => count - 1);
    });
  }
  const isDragging = useFileDrop(add);

  return (
    <Field
      group
      label={`База знаний · ${files.length} из ${LIMITS.files}`}
      hint="Содержимое файлов модель читает в чате. Другие пользователи файлы не видят и не скачивают."
    >
      {files.map((file) => (
        <div key={file.id} className="hstack as-file">
          <IconFile />
          <span className="ellipsis">{file.name}</span>
          <small className="muted">{fileDetails(file)}</small>
          <IconButton
            label="Удалить файл"
            className="danger"
            onClick={() => deleteKnowledge(id, file.id).then(onChanged, toast)}
          >
            <IconTrash />
          </IconButton>
        </div>
      ))}
      <div className={cx("as-drop", isDragging && "on")}>
        <Button
          size="sm"
          icon={<IconAttach size={14} />}
          busy={batches > 0}
          disabled={files.length >= LIMITS.files}
          onClick={() => pickFiles().then(add, toast)}
        >
          Добавить файлы
        </Button>
        <small className="muted">
          {isDragging
            ? "Отпустите - файлы добавятся в базу знаний"
            : "Word, Excel, PDF, текст, фото - или перетащите на окно"}
        </small>
      </div>
    </Field>
  );
}
