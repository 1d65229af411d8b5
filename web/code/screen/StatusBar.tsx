import { useSyncExternalStore } from "react";
import { emit } from "@/shared/events";
import { useExternalStore } from "@/shared/hooks";
import { IconFolder } from "@/shared/icons";
import { linesText } from "../files/counts";
import { extensionOf, folderName } from "../files/paths";
import { unwrittenPaths } from "../files/projectFiles";
import { writeToFolder } from "../workspace/saving";
import type { Workspace } from "../workspace/Workspace";

function FileFacts({ workspace, path }: { workspace: Workspace; path: string }) {
  const lines = useSyncExternalStore(workspace.edits.subscribe, () => workspace.textOf(path).split("\n").length);
  return <span className="ide-facts ellipsis">{`${linesText(lines)} · ${extensionOf(path).toUpperCase()}`}</span>;
}

export function StatusBar({ workspace }: { workspace: Workspace }) {
  const state = useExternalStore(workspace.store);
  const { root, disk, drafts, active, chat } = state;
  const unwritten = root ? unwrittenPaths(state, disk) : [];
  const idleText = drafts.size > 0 ? `Правок для модели: ${drafts.size}` : "Готово";

  return (
    <footer className="ide-status">
      {root && (
        <span className="ide-root" title={root}>
          <IconFolder size={12} />
          <span className="ellipsis">{folderName(root)}</span>
        </span>
      )}
      {unwritten.length > 0 && (
        <button
          type="button"
          className="ide-write ellipsis"
          title={unwritten.join("\n")}
          onClick={() => writeToFolder(workspace, unwritten)}
        >
          Записать изменения в папку ({unwritten.length})
        </button>
      )}
      <span className="ide-state ellipsis">{chat.busy ? "Модель отвечает…" : idleText}</span>
      {active && (
        <>
          <FileFacts workspace={workspace} path={active} />
          <button
            type="button"
            className="ellipsis"
            disabled={chat.busy}
            onClick={() => emit("code-ask", `Найди ошибки в ${active} и пришли исправленный файл целиком.`)}
          >
            Проверить файл
          </button>
        </>
      )}
    </footer>
  );
}
