import { type MouseEvent, useEffect, useRef } from "react";
import { useExternalStore } from "@/shared/hooks";
import { IconClose } from "@/shared/icons";
import { cx } from "@/shared/ui";
import { fileName } from "../files/paths";
import { type Runner, runnableKind } from "../run/Runner";
import type { Workspace } from "../workspace/Workspace";
import { FileBadge } from "./FileBadge";

const MIDDLE_BUTTON = 1;

/** On X11 the middle button also pastes the selection into whatever has the focus. */
function preventPaste(event: MouseEvent) {
  if (event.button === MIDDLE_BUTTON) event.preventDefault();
}

function keepInSight(tab: HTMLElement | null) {
  tab?.scrollIntoView({ inline: "nearest", block: "nearest" });
}

export function TabBar({ workspace, runner }: { workspace: Workspace; runner: Runner }) {
  const { tabs, active, review, dirty } = useExternalStore(workspace.store);
  const { running } = useExternalStore(runner.store);
  const row = useRef<HTMLDivElement>(null);

  // The row narrows with the window and the panels beside it, and the active tab must not drift out of it.
  useEffect(() => {
    const element = row.current;
    if (!element) return;
    const observer = new ResizeObserver(() => keepInSight(element.querySelector(".ide-tab.on")));
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  return (
    <div className="ide-tabbar">
      <div ref={row} className="ide-tabs" role="tablist" onMouseDown={preventPaste} onMouseUp={preventPaste}>
        {tabs.map((path) => (
          <div
            key={path}
            ref={path === active ? keepInSight : undefined}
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
      </div>
      {running && (
        <button type="button" className="ide-run stop" onClick={() => runner.stopRun()}>
          ■ Стоп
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
