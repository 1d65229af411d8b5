import { type CSSProperties, memo, useEffect, useState } from "react";
import { type ChatReport, ChatView } from "@/chat";
import { useExternalStore } from "@/shared/hooks";
import { SitePublishDialog } from "@/sites";
import { folderName } from "../files/paths";
import { CodeWorkspace } from "../screen/CodeWorkspace";
import { pixels, useStoredSize } from "../screen/storedLayout";
import { forgetNewProject } from "../workspace/storage";
import { Workspace } from "../workspace/Workspace";
import { ChatColumn } from "./ChatColumn";
import { keepWindowMaximized } from "./keepWindowMaximized";
import { TitleBar } from "./TitleBar";
import "./page.css";

interface Props {
  /** Null for a new project. The page stays when its chat gets an id; another chat needs another React key. */
  chatId: string | null;
  onCreated: (chatId: string) => void;
  onOpen: (chatId: string) => void;
  onNew: () => void;
  onExit: () => void;
}

const ChatPane = memo(ChatView);

export function CodespaceShell({ chatId, onCreated, onOpen, onNew, onExit }: Props) {
  const [workspace] = useState(() => new Workspace(chatId));
  const { root, chat } = useExternalStore(workspace.store);
  const [chatWidth, setChatWidth] = useStoredSize("qorn_ide_chat");
  const [isPublishing, setPublishing] = useState(false);
  const folder = folderName(root ?? "");

  // A send empties the composer first and adds its message next. Through React the two reports arrive as one, so the
  // files are never missing in between.
  const [report, setReport] = useState<ChatReport>(chat);
  useEffect(() => workspace.receive(report), [workspace, report]);
  useEffect(() => workspace.show(), [workspace]);
  useEffect(keepWindowMaximized, []);

  function startNew() {
    forgetNewProject();
    onNew();
  }

  return (
    <div className="cs">
      <TitleBar
        chatId={chat.chatId}
        folder={folder}
        onExit={onExit}
        onOpen={onOpen}
        onNew={startNew}
        onPublish={() => setPublishing(true)}
      />
      <div className="cs-body" style={{ "--ide-chat": pixels(chatWidth) } as CSSProperties}>
        <CodeWorkspace workspace={workspace} />
        <ChatColumn folder={folder} messages={chat.msgs} onResize={setChatWidth}>
          <ChatPane code chatId={chatId} onCreated={onCreated} onOpen={onOpen} onState={setReport} />
        </ChatColumn>
      </div>
      {isPublishing && chat.chatId && (
        <SitePublishDialog chatId={chat.chatId} msgs={chat.msgs} onClose={() => setPublishing(false)} />
      )}
    </div>
  );
}
