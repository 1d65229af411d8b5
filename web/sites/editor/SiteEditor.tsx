import { type CSSProperties, useState } from "react";
import { cx } from "@/shared/ui";
import { ChatColumn } from "../chat/ChatColumn";
import { EditorHeader } from "./EditorHeader";
import { EditorPanel } from "./EditorPanel";
import { useLayout } from "./layout";
import type { PanelTab } from "./panelTabs";
import { Splitter } from "./Splitter";
import { type EditorOptions, useEditor } from "./useEditor";
import { ViewColumn } from "./ViewColumn";
import "./editor.css";

/** The screen on which one site is made: its chat, its preview and a side panel. */
export function SiteEditor({ onBack, ...options }: EditorOptions & { onBack: () => void }) {
  const editor = useEditor(options);
  const [layout, changeLayout] = useLayout();
  const [chosenTab, setTab] = useState<PanelTab | null>(null);
  const tab = chosenTab && !editor.siteChatId ? "pub" : chosenTab;
  const { chatHidden } = layout;
  const widths = { "--sb-chat": `${layout.chat}px`, "--sb-aside": `${layout.aside}px` } as CSSProperties;

  return (
    <section className="view sb" data-pub={tab ? "1" : undefined}>
      <EditorHeader editor={editor} tab={tab} onTab={setTab} onBack={onBack} />
      <div className={cx("sb-body", chatHidden && "no-chat")} style={widths}>
        {!chatHidden && (
          <>
            <ChatColumn chat={editor.chat} hasPages={editor.files.pages.length > 0} onOpenFile={editor.openFile} />
            <Splitter column="chat" width={layout.chat} onResize={(chat) => changeLayout({ chat })} />
          </>
        )}
        <ViewColumn
          editor={editor}
          chatHidden={chatHidden}
          onToggleChat={() => changeLayout({ chatHidden: !chatHidden })}
        />
        {tab && (
          <>
            <Splitter column="aside" width={layout.aside} onResize={(aside) => changeLayout({ aside })} />
            <EditorPanel editor={editor} tab={tab} onClose={() => setTab(null)} />
          </>
        )}
      </div>
    </section>
  );
}
