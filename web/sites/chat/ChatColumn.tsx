import { IconClose } from "@/shared/icons";
import { Chip, cx, IconButton } from "@/shared/ui";
import { AddBlockMenu } from "./AddBlockMenu";
import { Composer } from "./Composer";
import { MessageList } from "./MessageList";
import { QUICK_EDIT_CHIPS } from "./requests";
import type { SiteChat } from "./useSiteChat";
import "./composer.css";
import "./messages.css";

interface Props {
  chat: SiteChat;
  hasPages: boolean;
  onOpenFile: (path: string) => void;
  /** Given where it lies over the preview, in a window too narrow for both side by side: it closes it. */
  onClose?: () => void;
}

export function ChatColumn({ chat, hasPages, onOpenFile, onClose }: Props) {
  return (
    <div className={cx("sb-chat", onClose && "over")}>
      {onClose && (
        <header className="sb-chat-h">
          <b>Чат</b>
          <IconButton label="Скрыть чат" onClick={onClose}>
            <IconClose size={14} />
          </IconButton>
        </header>
      )}
      <MessageList chat={chat} onOpenFile={onOpenFile} />
      <div className="sb-compose">
        {hasPages && (
          <div className="sb-chips">
            <AddBlockMenu disabled={chat.busy} onPick={chat.send} />
            {QUICK_EDIT_CHIPS.map(({ label, request }) => (
              <Chip key={label} disabled={chat.busy} onClick={() => chat.send(request)}>
                {label}
              </Chip>
            ))}
          </div>
        )}
        <Composer chat={chat} />
      </div>
    </div>
  );
}
