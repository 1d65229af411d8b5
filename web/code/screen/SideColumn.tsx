import { type MouseEvent, useRef, useState } from "react";
import { useEscape, useExternalStore } from "@/shared/hooks";
import { cx } from "@/shared/ui";
import { StartPanel } from "../import/StartPanel";
import type { ProjectImport } from "../import/useProjectImport";
import type { Workspace } from "../workspace/Workspace";
import { ChatFiles, useKnowsFiles } from "./ChatFiles";
import { FileTree } from "./FileTree";
import { SearchPanel } from "./SearchPanel";
import { Splitter } from "./Splitter";
import type { Side } from "./useSidePanel";
import "./side.css";

const MIN_WIDTH = 160;
const MAX_WIDTH = 520;
/** For the activity bar and the editor. */
const WIDTH_LEFT_OVER = 368;

interface Props {
  workspace: Workspace;
  importer: ProjectImport;
  side: Side;
  onResize: (width: number | null) => void;
}

export function SideColumn({ workspace, importer, side, onResize }: Props) {
  const { paths } = useExternalStore(workspace.store);
  const knowsFiles = useKnowsFiles(workspace);
  const [query, setQuery] = useState("");
  const column = useRef<HTMLElement>(null);
  const liesOver = side.over && side.shown !== null;
  useEscape(side.hide, liesOver);
  if (!side.shown) return null;

  // Over the editor the column has done its work once a file is open.
  const closeOnOpen = ({ target }: MouseEvent) => {
    if (liesOver && target instanceof Element && target.closest(".ide-file, .ide-hit")) side.hide();
  };

  const measure = () => ({
    size: column.current?.offsetWidth ?? 0,
    min: MIN_WIDTH,
    max: Math.min(MAX_WIDTH, (column.current?.parentElement?.offsetWidth ?? 0) - WIDTH_LEFT_OVER, innerWidth * 0.3),
  });

  return (
    <>
      {liesOver && (
        <button type="button" className="ide-scrim" aria-label="Скрыть панель" tabIndex={-1} onClick={side.hide} />
      )}
      {/* biome-ignore lint/a11y/useKeyWithClickEvents: only hears its rows, which Enter clicks as well */}
      <aside ref={column} className={cx("ide-side", liesOver && "over")} onClick={closeOnOpen}>
        {side.shown === "search" ? (
          <SearchPanel workspace={workspace} query={query} onQuery={setQuery} fieldRef={side.fieldRef} />
        ) : (
          <>
            <h2>Проект {knowsFiles && <span>{paths.length}</span>}</h2>
            <ChatFiles workspace={workspace}>
              {paths.length > 0 ? (
                <FileTree workspace={workspace} />
              ) : (
                <StartPanel importer={importer} addressRef={side.fieldRef} />
              )}
            </ChatFiles>
          </>
        )}
        {!liesOver && (
          <Splitter
            className="ide-side-resize"
            edge="right"
            label="Граница панели проекта"
            title="Потяните, чтобы изменить ширину. Двойной клик - ширина по умолчанию"
            measure={measure}
            onResize={onResize}
          />
        )}
      </aside>
    </>
  );
}
