import { type ReactNode, useMemo, useRef } from "react";
import { filesFromMessages } from "@/shared/code-files";
import { useAction } from "@/shared/hooks";
import { IconCode, IconDownload } from "@/shared/icons";
import type { Message } from "@/shared/service";
import { IconButton } from "@/shared/ui";
import { Splitter } from "../screen/Splitter";
import { saveArchive } from "./archive";
import "./chatColumn.css";

const MIN_WIDTH = 340;
const MAX_WIDTH = 760;
const MIN_WORKSPACE_WIDTH = 520;

interface Props {
  /** The linked folder's name, or empty. */
  folder: string;
  messages: Message[];
  onResize: (width: number | null) => void;
  children: ReactNode;
}

export function ChatColumn({ folder, messages, onResize, children }: Props) {
  const column = useRef<HTMLElement>(null);
  const hasFiles = useMemo(() => filesFromMessages(messages).files.size > 0, [messages]);
  const [download] = useAction(() => saveArchive(messages, folder));

  const measure = () => ({
    size: column.current?.offsetWidth ?? 0,
    min: MIN_WIDTH,
    max: Math.min(MAX_WIDTH, (column.current?.parentElement?.offsetWidth ?? 0) - MIN_WORKSPACE_WIDTH, innerWidth / 2),
  });

  return (
    <aside ref={column} className="cs-chat">
      <Splitter
        className="ide-resize"
        edge="left"
        label="Граница ассистента кода"
        title="Потяните, чтобы изменить ширину ассистента. Двойной клик - ширина по умолчанию"
        measure={measure}
        onResize={onResize}
      />
      <header className="cs-chat-head">
        <IconCode size={14} />
        <b className="ellipsis grow">{folder || "Ассистент кода"}</b>
        <IconButton label="Скачать проект архивом .zip" disabled={!hasFiles} onClick={download}>
          <IconDownload />
        </IconButton>
      </header>
      {children}
    </aside>
  );
}
