import { IconClose } from "@/shared/icons";
import { IconButton } from "@/shared/ui";
import { PanelContent } from "./PanelContent";
import { type PanelTab, SITE_PANEL_TABS } from "./panelTabs";
import type { Editor } from "./useEditor";

export function EditorPanel({ editor, tab, onClose }: { editor: Editor; tab: PanelTab; onClose: () => void }) {
  const { chat, files } = editor;
  const label = SITE_PANEL_TABS.find(({ id }) => id === tab)?.label;
  return (
    <aside className="sb-pub" aria-label={label}>
      <div className="sb-pub-h">
        <b>{label}</b>
        <IconButton label="Закрыть" onClick={onClose}>
          <IconClose />
        </IconButton>
      </div>
      <PanelContent
        tab={tab}
        chatId={chat.chatId}
        title={chat.title}
        hasPages={files.pages.length > 0}
        messages={chat.messages}
        ver={editor.ver}
        busy={chat.busy}
        publication={editor.publication}
        viewing={files.viewing}
        send={chat.send}
        mayRewrite={editor.mayRewrite}
        frames={editor.preview.frames}
        onEdit={editor.onEdit}
        onUnread={editor.onUnread}
        onView={editor.viewVersion}
        onRestore={editor.restore}
      />
    </aside>
  );
}
