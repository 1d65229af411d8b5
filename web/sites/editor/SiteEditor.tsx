import { type CSSProperties, useRef, useState } from "react";
import { columnLiesOver, useWidthOf, WIDTHS } from "@/shared/layout";
import { cx } from "@/shared/ui";
import { ChatColumn } from "../chat/ChatColumn";
import { EditorHeader } from "./EditorHeader";
import { EditorPanel } from "./EditorPanel";
import { useLayout } from "./layout";
import type { PanelTab } from "./panelTabs";
import { Splitter } from "./Splitter";
import { useChatOver } from "./useChatOver";
import { type EditorOptions, useEditor } from "./useEditor";
import { ViewColumn } from "./ViewColumn";
import "./editor.css";

/** The screen on which one site is made: its chat, its preview and a side panel. */
export function SiteEditor({ onBack, ...options }: EditorOptions & { onBack: () => void }) {
  const editor = useEditor(options);
  const [layout, changeLayout] = useLayout();
  const [chosenTab, setTab] = useState<PanelTab | null>(null);
  const tab = chosenTab && !editor.siteChatId ? "pub" : chosenTab;
  const screen = useRef<HTMLElement>(null);
  const over = columnLiesOver(useWidthOf(screen), layout.chat + WIDTHS.split);
  const chatOver = useChatOver(over, editor.files.pages.length > 0, editor.chat.loading);
  const chatBeside = !over && !layout.chatHidden;
  const widths = { "--sb-chat": `${layout.chat}px`, "--sb-aside": `${layout.aside}px` } as CSSProperties;
  const chat = (
    <ChatColumn
      chat={editor.chat}
      hasPages={editor.files.pages.length > 0}
      onOpenFile={editor.openFile}
      onClose={chatOver.isOpen ? chatOver.close : undefined}
    />
  );

  return (
    <section ref={screen} className="view sb" data-pub={tab ? "1" : undefined}>
      <EditorHeader editor={editor} tab={tab} onTab={setTab} onBack={onBack} />
      <div className={cx("sb-body", !chatBeside && "no-chat")} style={widths}>
        {chatBeside && (
          <>
            {chat}
            <Splitter column="chat" width={layout.chat} onResize={(chat) => changeLayout({ chat })} />
          </>
        )}
        {chatOver.isOpen && (
          <>
            <button type="button" className="sb-scrim" aria-hidden tabIndex={-1} onClick={chatOver.close} />
            {chat}
          </>
        )}
        <ViewColumn
          editor={editor}
          chatHidden={over ? !chatOver.isOpen : layout.chatHidden}
          onToggleChat={over ? chatOver.toggle : () => changeLayout({ chatHidden: !layout.chatHidden })}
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
