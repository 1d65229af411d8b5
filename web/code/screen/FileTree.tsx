import { memo } from "react";
import { useExternalStore } from "@/shared/hooks";
import { IconChevronDown } from "@/shared/icons";
import { cx } from "@/shared/ui";
import { fileName } from "../files/paths";
import { treeRows } from "../files/tree";
import type { Workspace, WorkspaceState } from "../workspace/Workspace";
import { FileBadge } from "./FileBadge";

const MARKERS = {
  dirty: { sign: "●", title: "Не сохранено" },
  draft: { sign: "M", title: "Сохранено, уйдёт модели" },
  answered: { sign: "U", title: "Изменён последним ответом" },
};

function fileStatus(
  { dirty, drafts, files, answerId }: WorkspaceState,
  path: string,
): keyof typeof MARKERS | undefined {
  if (dirty.has(path)) return "dirty";
  if (drafts.has(path)) return "draft";
  return answerId && files.get(path)?.msgId === answerId ? "answered" : undefined;
}

const depthOf = (path: string) => path.split("/").length - 1;

interface RowProps {
  workspace: Workspace;
  path: string;
  isActive: boolean;
  status?: keyof typeof MARKERS;
}

const FileRow = memo(({ workspace, path, isActive, status }: RowProps) => (
  <button
    type="button"
    className={cx("ide-file", isActive && "on")}
    style={{ paddingLeft: 14 + depthOf(path) * 12 }}
    title={path}
    onClick={() => workspace.openFile(path)}
  >
    <FileBadge path={path} />
    <span className="ellipsis grow">{fileName(path)}</span>
    {status && (
      <span className={cx("ide-mark", status)} title={MARKERS[status].title}>
        {MARKERS[status].sign}
      </span>
    )}
  </button>
));

export function FileTree({ workspace }: { workspace: Workspace }) {
  const state = useExternalStore(workspace.store);
  return (
    <div className="ide-list">
      {treeRows(state.paths).map((row) =>
        "folder" in row ? (
          <div key={`${row.folder}/`} className="ide-folder" style={{ paddingLeft: 8 + depthOf(row.folder) * 12 }}>
            <IconChevronDown size={12} />
            <span className="ellipsis">{fileName(row.folder)}</span>
          </div>
        ) : (
          <FileRow
            key={row.file}
            workspace={workspace}
            path={row.file}
            isActive={row.file === state.active}
            status={fileStatus(state, row.file)}
          />
        ),
      )}
    </div>
  );
}
