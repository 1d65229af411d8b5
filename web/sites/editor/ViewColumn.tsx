import { Stage } from "../preview/Stage";
import { useViewport } from "../preview/useViewport";
import { EditBar } from "../visual/EditBar";
import { SiteCodeView } from "./SiteCodeView";
import type { Editor } from "./useEditor";
import { VersionBar } from "./VersionBar";
import { ViewBar } from "./ViewBar";
import "./view.css";

interface Props {
  editor: Editor;
  chatHidden: boolean;
  onToggleChat: () => void;
}

export function ViewColumn({ editor, chatHidden, onToggleChat }: Props) {
  const { chat, files, visual, siteChatId } = editor;
  const viewport = useViewport();
  const idx = files.viewing ?? -1;
  const at = chat.messages[idx]?.created_at;

  return (
    <div className="sb-view">
      <ViewBar editor={editor} viewport={viewport} chatHidden={chatHidden} onToggleChat={onToggleChat} />
      {editor.showsCode ? (
        <SiteCodeView files={files.current} />
      ) : (
        <>
          {at !== undefined && (
            <VersionBar
              at={at}
              busy={chat.busy}
              onRestore={() => editor.restore({ idx, at })}
              onClose={() => editor.viewVersion(null)}
            />
          )}
          {editor.editing && siteChatId && (
            <EditBar chatId={siteChatId} visual={visual} saving={editor.saving} onSave={editor.save} />
          )}
          <Stage
            html={editor.preview.html}
            loadNumber={visual.resets}
            busy={chat.busy}
            locked={editor.saving}
            viewport={viewport}
            frameRef={editor.frame}
            chatLoad={chat.loading ? { error: chat.loadError, reload: chat.reload } : null}
          />
        </>
      )}
    </div>
  );
}
