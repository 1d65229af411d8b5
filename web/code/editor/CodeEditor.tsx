import { useLayoutEffect, useRef } from "react";
import type { Workspace } from "../workspace/Workspace";
import { openEditor } from "./openEditor";

export function CodeEditor({ workspace, path }: { workspace: Workspace; path: string }) {
  const host = useRef<HTMLDivElement>(null);

  // A layout effect ends while the editor is still on the page and knows how far it is scrolled.
  useLayoutEffect(() => {
    if (!host.current) return;
    const editor = openEditor(host.current, {
      path,
      text: workspace.textOf(path),
      left: workspace.editorStates.get(path),
      onEdit: (text) => workspace.edit(path, text),
    });
    workspace.editor = editor;
    const unsubscribe = workspace.store.subscribe(() => editor.show(workspace.textOf(path)));
    return () => {
      unsubscribe();
      workspace.editor = null;
      workspace.editorStates.set(path, editor.close());
    };
  }, [workspace, path]);

  return <div ref={host} className="ide-editor" />;
}
