import { useState } from "react";
import { confirmDialog, type LocalFile, pickFiles } from "@/shared/desktop";
import { friendlyError } from "@/shared/errors";
import { toast } from "@/shared/events";
import { useFileDrop } from "@/shared/hooks";
import { IconFile, IconPlus, IconTrash } from "@/shared/icons";
import { Button, cx, IconButton } from "@/shared/ui";
import { addProjectFile, deleteProjectFile, type Project, type ProjectFile } from "./api";

/** The service enforces it. */
const MAX_FILES = 40;

export function ProjectFiles({ project, onChanged }: { project: Project; onChanged: () => void }) {
  // More files can be dropped while others are on their way.
  const [uploads, setUploads] = useState(0);
  const isDraggedOver = useFileDrop(add);

  async function add(files: LocalFile[]) {
    if (files.length === 0) return;
    setUploads((count) => count + 1);
    for (const file of files) {
      await addProjectFile(project.id, file).catch((error) => toast(`${file.name}: ${friendlyError(error)}`));
    }
    setUploads((count) => count - 1);
    onChanged();
  }

  async function remove({ id, name }: ProjectFile) {
    if (!(await confirmDialog(`Удалить «${name}» из проекта?`, { danger: true }))) return;
    await deleteProjectFile(project.id, id).catch(toast);
    onChanged();
  }

  return (
    <>
      <h3 className="v-h">
        Файлы <span className="pj-count">{`${project.files.length} из ${MAX_FILES}`}</span>
      </h3>
      <div className="card pj-rows">
        {project.files.map((file) => (
          <div key={file.id} className="list-row pj-row">
            <IconFile />
            <span className="pj-text">
              <b className="ellipsis">{file.name}</b>
              <small className="muted">{Math.max(1, Math.round(file.size / 1024))} КБ</small>
            </span>
            <IconButton className="danger" label="Удалить файл" onClick={() => remove(file)}>
              <IconTrash />
            </IconButton>
          </div>
        ))}
      </div>
      <div className={cx("pj-drop", isDraggedOver && "on")}>
        <Button icon={<IconPlus size={14} />} disabled={uploads > 0} onClick={() => pickFiles().then(add, toast)}>
          {uploads > 0 ? "Загружаем…" : "Добавить файлы"}
        </Button>
        <span className="muted">
          {isDraggedOver ? "Отпустите - файлы добавятся в проект" : "или перетащите их на окно"}
        </span>
      </div>
    </>
  );
}
