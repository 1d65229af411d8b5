import { memo } from "react";
import { IconFile } from "@/shared/icons";
import { Markdown } from "@/shared/markdown";
import type { Message } from "@/shared/service";
import { Button, ErrorText, Spinner, TypingDots } from "@/shared/ui";
import { splitSiteMessage } from "./splitSiteMessage";

interface Props {
  message: Message;
  busy: boolean;
  onOpenFile: (path: string) => void;
  onContinue: () => void;
}

export const SiteAssistantMessage = memo(function SiteAssistantMessage(props: Props) {
  const { message, busy, onOpenFile, onContinue } = props;
  const { text, paths, writing } = splitSiteMessage(message.content);
  const streaming = message.status === "streaming";
  const isWriting = streaming && writing !== null;

  return (
    <div className="sb-a">
      {text && <Markdown text={text} streaming={streaming} />}
      {(paths.length > 0 || isWriting) && (
        <div className="sb-files">
          {paths.map((path) => (
            <button key={path} type="button" className="sb-file" onClick={() => onOpenFile(path)}>
              <IconFile size={12} />
              <span className="ellipsis">{path}</span>
            </button>
          ))}
          {isWriting && (
            <span className="sb-file writing">
              <Spinner size={10} />
              <span className="ellipsis">Пишу {writing}…</span>
            </span>
          )}
        </div>
      )}
      {streaming && !message.content && <TypingDots />}
      {message.status === "error" && <ErrorText error={message.error || "Ошибка"} />}
      {message.params?.cut && (
        <Button size="sm" disabled={busy} onClick={onContinue}>
          Продолжить
        </Button>
      )}
    </div>
  );
});
