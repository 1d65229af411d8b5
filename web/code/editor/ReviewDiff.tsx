import { useMemo } from "react";
import { type FileVersion, lineDiff } from "@/shared/code-files";
import { rejectModelChange, writeToFolder } from "../workspace/saving";
import type { Workspace } from "../workspace/Workspace";
import "./review.css";

interface Props {
  workspace: Workspace;
  previous: FileVersion;
  latest: FileVersion;
  canWrite: boolean;
}

const ROW_CLASSES = { "+": "add", "-": "del", "=": undefined };

export function ReviewDiff({ workspace, previous, latest, canWrite }: Props) {
  const { path } = latest;
  const rows = useMemo(
    () =>
      lineDiff(previous.content, latest.content).map(({ t, s }, index) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: a line has nothing but its place
        <div key={index} className={ROW_CLASSES[t]}>
          <i>{t === "=" ? " " : t}</i>
          {s || " "}
        </div>
      )),
    [previous.content, latest.content],
  );

  return (
    <div className="ide-review">
      <header>
        <span className="grow">
          Изменения от модели: v{previous.version} → v{latest.version}
        </span>
        <button type="button" onClick={() => rejectModelChange(workspace, path)}>
          Отклонить
        </button>
        {canWrite && (
          <button
            type="button"
            title="Записать новую версию в файл на диске"
            onClick={() => writeToFolder(workspace, [path])}
          >
            Принять и записать в папку
          </button>
        )}
        <button type="button" className="accept" onClick={() => workspace.endReview(path)}>
          Принять
        </button>
      </header>
      <div className="ide-diff selectable">{rows}</div>
    </div>
  );
}
