import { type CSSProperties, useEffect, useRef, useState } from "react";
import { emit } from "@/shared/events";
import { useExternalStore, useWindowEvent } from "@/shared/hooks";
import { columnLiesOver, useWidthOf, WIDTHS } from "@/shared/layout";
import { CodeEditor } from "../editor/CodeEditor";
import { ReviewDiff } from "../editor/ReviewDiff";
import { useProjectImport } from "../import/useProjectImport";
import { OutputPanel } from "../run/OutputPanel";
import { Runner } from "../run/Runner";
import { saveEdits } from "../workspace/saving";
import type { Workspace } from "../workspace/Workspace";
import { ActivityBar } from "./ActivityBar";
import { useKnowsFiles } from "./ChatFiles";
import { EditorWelcome } from "./EditorWelcome";
import { QuickOpen } from "./QuickOpen";
import { SideColumn } from "./SideColumn";
import { StatusBar } from "./StatusBar";
import { pixels, useStoredSize } from "./storedLayout";
import { TabBar } from "./TabBar";
import { useSidePanel } from "./useSidePanel";
import { useWorkspaceKeys } from "./useWorkspaceKeys";
import "./ide.css";
import "./welcome.css";

function quoteToChat({ editor }: Workspace) {
  if (!editor) return;
  emit("code-setinput", (typed) => (typed.trimEnd() && `${typed.trimEnd()}\n\n`) + editor.quote());
}

export function CodeWorkspace({ workspace }: { workspace: Workspace }) {
  const { paths, active, review, history, drafts, root } = useExternalStore(workspace.store);
  const [runner] = useState(() => new Runner());
  const showsOutput = useExternalStore(runner.store).isOpen;
  const importer = useProjectImport((attachments, folder) => workspace.addImport(attachments, folder));
  const [sideWidth, setSideWidth] = useStoredSize("qorn_ide_side");
  const frame = useRef<HTMLElement>(null);
  const room = useWidthOf(frame) - WIDTHS.ideBar;
  const side = useSidePanel(columnLiesOver(room, sideWidth ?? WIDTHS.ideSide));
  const [paletteQuery, setPaletteQuery] = useState<string | null>(null);
  const knowsFiles = useKnowsFiles(workspace);

  useEffect(() => () => runner.dispose(), [runner]);
  useWindowEvent("qorn:open-file", (path) => {
    if (paths.includes(path)) workspace.openFile(path);
  });
  useWorkspaceKeys({
    quickOpen: () => setPaletteQuery(""),
    save: () => saveEdits(workspace, active ?? undefined),
    toggleOutput: () => runner.togglePanel(),
    search: () => side.show("search"),
    quote: () => quoteToChat(workspace),
  });

  function editorArea() {
    if (!active) {
      const clone = () => side.show("files", { focus: true });
      const hasFiles = knowsFiles ? paths.length > 0 : null;
      return <EditorWelcome hasFiles={hasFiles} onOpenFolder={importer.pickFolder} onClone={clone} />;
    }
    const [previous, latest] = history.get(active)?.slice(-2) ?? [];
    if (!review.has(active) || !previous || !latest) return <CodeEditor workspace={workspace} path={active} />;
    return (
      <ReviewDiff key={active} workspace={workspace} previous={previous} latest={latest} canWrite={root !== null} />
    );
  }

  return (
    <section
      ref={frame}
      className="ide"
      aria-label="Редактор кода"
      style={{ "--ide-side": pixels(sideWidth) } as CSSProperties}
    >
      <ActivityBar side={side} showsOutput={showsOutput} onToggleOutput={() => runner.togglePanel()} />
      <SideColumn workspace={workspace} importer={importer} side={side} onResize={setSideWidth} />
      <div className="ide-main">
        <TabBar workspace={workspace} runner={runner} />
        {active && (
          <div className="ide-crumbs">
            {active.replaceAll("/", "  ›  ")}
            {drafts.has(active) && <span> · сохранено, уйдёт модели</span>}
          </div>
        )}
        <div className="ide-area">{editorArea()}</div>
        {showsOutput && <OutputPanel runner={runner} />}
        <StatusBar workspace={workspace} />
      </div>
      {paletteQuery !== null && (
        <QuickOpen
          paths={paths}
          query={paletteQuery}
          onQuery={setPaletteQuery}
          onOpen={(path) => workspace.openFile(path)}
          onClose={() => setPaletteQuery(null)}
        />
      )}
    </section>
  );
}
