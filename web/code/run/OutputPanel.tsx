import { useRef } from "react";
import { useExternalStore } from "@/shared/hooks";
import { IconClose, IconCollapse, IconExpand, IconTrash } from "@/shared/icons";
import { cx, IconButton } from "@/shared/ui";
import { Splitter } from "../screen/Splitter";
import { useStoredFlag, useStoredSize } from "../screen/storedLayout";
import { OutputList } from "./OutputList";
import { PreviewFrame } from "./PreviewFrame";
import type { Runner } from "./Runner";
import "./output.css";

const MIN_OUTPUT_HEIGHT = 90;
const MIN_EDITOR_HEIGHT = 120;

/** Stands right after the editor area, and takes its room from it. */
export function OutputPanel({ runner }: { runner: Runner }) {
  const { tab, running, preview } = useExternalStore(runner.store);
  const [height, setHeight] = useStoredSize("qorn_ide_term_h");
  const [isMaximized, setMaximized] = useStoredFlag("qorn_ide_term_max");
  const panel = useRef<HTMLElement>(null);

  function beginDrag() {
    const own = panel.current?.offsetHeight ?? 0;
    const editor = panel.current?.previousElementSibling?.clientHeight ?? 0;
    const max = Math.max(MIN_OUTPUT_HEIGHT, own + editor - MIN_EDITOR_HEIGHT);
    if (isMaximized) resize(max);
    return { size: own, min: MIN_OUTPUT_HEIGHT, max };
  }

  function resize(size: number | null) {
    setHeight(size);
    setMaximized(false);
  }

  const tabButton = (id: typeof tab, label: string) => (
    <button type="button" className="ide-term-tab" aria-pressed={tab === id} onClick={() => runner.update({ tab: id })}>
      {label}
    </button>
  );

  return (
    <section ref={panel} className={cx("ide-term", isMaximized && "term-max")} style={{ height: height ?? undefined }}>
      <Splitter
        className="ide-split-y"
        edge="top"
        label="Граница панели вывода"
        title="Потяните, чтобы изменить высоту. Двойной клик - высота по умолчанию"
        measure={beginDrag}
        onResize={resize}
      />
      <header>
        {tabButton("out", "Вывод")}
        {preview && tabButton("view", "Просмотр")}
        <span className="ide-running ellipsis">{running && "выполняется…"}</span>
        <IconButton
          label={isMaximized ? "Вернуть прежний размер панели" : "Развернуть панель на всю высоту"}
          on={isMaximized}
          onClick={() => setMaximized(!isMaximized)}
        >
          {isMaximized ? <IconCollapse size={14} /> : <IconExpand size={14} />}
        </IconButton>
        <IconButton label="Очистить" onClick={() => runner.clearOutput()}>
          <IconTrash size={14} />
        </IconButton>
        <IconButton label="Скрыть · Ctrl+J" onClick={() => runner.togglePanel()}>
          <IconClose size={14} />
        </IconButton>
      </header>
      {tab === "out" && <OutputList runner={runner} />}
      {/* The page keeps running while its output is read. */}
      {preview && (
        <PreviewFrame
          key={preview.key}
          html={preview.html}
          hidden={tab !== "view"}
          onOutput={(line) => runner.appendOutput(line)}
        />
      )}
    </section>
  );
}
