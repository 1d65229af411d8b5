import { useSyncExternalStore } from "react";
import { emit } from "@/shared/events";
import { useExternalStore } from "@/shared/hooks";
import { IconFolder } from "@/shared/icons";
import { linesText } from "@/shared/text";
import { cx } from "@/shared/ui";
import { extensionOf, folderName } from "../files/paths";
import { unwrittenPaths } from "../files/projectFiles";
import { writeToFolder } from "../workspace/saving";
import type { Workspace, WorkspaceState } from "../workspace/Workspace";

function FileFacts({ workspace, path }: { workspace: Workspace; path: string }) {
  const lines = useSyncExternalStore(workspace.edits.subscribe, () => workspace.textOf(path).split("\n").length);
  return <span className="ide-facts ellipsis">{`${linesText(lines)} · ${extensionOf(path).toUpperCase()}`}</span>;
}

/** What the workspace is at, and whether something went wrong: "Готово" never stands beside a failure. */
export function workState({ chat, failure, drafts }: WorkspaceState): { text: string; failed?: boolean } {
  if (chat.busy) return { text: "Модель отвечает…" };
  if (failure) return { text: failure, failed: true };
  if (chat.phase === "failed") return { text: "Файлы проекта не загрузились", failed: true };
  if (chat.phase === "loading") return { text: "Загружаем…" };
  return { text: drafts.size > 0 ? `Правок для модели: ${drafts.size}` : "Готово" };
}

export function StatusBar({ workspace }: { workspace: Workspace }) {
  const state = useExternalStore(workspace.store);
  const { root, disk, active, chat } = state;
  const unwritten = root ? unwrittenPaths(state, disk) : [];
  const { text, failed } = workState(state);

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
          className="ide-write"
          title={unwritten.join("\n")}
          aria-label={`Записать изменения в папку (${unwritten.length})`}
          onClick={() => writeToFolder(workspace, unwritten)}
        >
          {/* In a narrow window the short label stands alone. */}
          <span className="ide-long">Записать изменения </span>
          <span className="ide-short">Записать </span>в папку ({unwritten.length})
        </button>
      )}
      <span className={cx("ide-state ellipsis", failed && "failed")} title={failed ? text : undefined} role="status">
        {text}
      </span>
      {active && (
        <>
          <FileFacts workspace={workspace} path={active} />
          <button
            type="button"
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
