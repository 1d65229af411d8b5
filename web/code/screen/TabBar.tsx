import type { MouseEvent } from "react";
import { useExternalStore } from "@/shared/hooks";
import { IconClose } from "@/shared/icons";
import { cx, Strip } from "@/shared/ui";
import { fileName } from "../files/paths";
import { type Runner, runnableKind } from "../run/Runner";
import type { Workspace } from "../workspace/Workspace";
import { FileBadge } from "./FileBadge";

const MIDDLE_BUTTON = 1;

/** On X11 the middle button also pastes the selection into whatever has the focus. */
function preventPaste(event: MouseEvent) {
  if (event.button === MIDDLE_BUTTON) event.preventDefault();
}

export function TabBar({ workspace, runner }: { workspace: Workspace; runner: Runner }) {
  const { tabs, active, review, dirty } = useExternalStore(workspace.store);
  const { running } = useExternalStore(runner.store);

  return (
    <div className="ide-tabbar">
      {/* The row narrows with the window and the panels beside it, and keeps the active tab in sight. */}
      <Strip
        className="ide-tabs"
        chosen={active}
        role="tablist"
        aria-label="Открытые файлы"
        onMouseDown={preventPaste}
        onMouseUp={preventPaste}
      >
        {tabs.map((path) => (
          <div
            key={path}
            className={cx("ide-tab", path === active && "on")}
            onAuxClick={({ button }) => button === MIDDLE_BUTTON && workspace.closeTab(path)}
          >
            <button
              type="button"
              role="tab"
              aria-selected={path === active}
              title={path}
              onClick={() => workspace.openFile(path)}
            >
              <FileBadge path={path} />
              {fileName(path)}
              {review.has(path) && <em>изменения</em>}
            </button>
            <button
              type="button"
              className="ide-tab-close"
              aria-label="Закрыть вкладку"
              onClick={() => workspace.closeTab(path)}
            >
              {dirty.has(path) ? "●" : <IconClose size={12} />}
            </button>
          </div>
        ))}
      </Strip>
      {running && (
        <button type="button" className="ide-run stop" title="Остановить" onClick={() => runner.stopRun()}>
          ■<span> Стоп</span>
        </button>
      )}
      {!running && active && runnableKind(active) && (
        <button
          type="button"
          className="ide-run"
          title="Запустить файл"
          onClick={() => runner.runFile(active, workspace.currentTexts())}
        >
          ▶<span> Запустить</span>
        </button>
      )}
    </div>
  );
}
