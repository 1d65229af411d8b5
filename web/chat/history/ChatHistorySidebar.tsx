import { useState } from "react";
import { openChatWindow, popupMenu } from "@/shared/desktop";
import { COMMAND_KEY } from "@/shared/env";
import { toast } from "@/shared/events";
import { useAction, useLatest } from "@/shared/hooks";
import { IconEdit, IconSearch, IconSidebar } from "@/shared/icons";
import type { Chat } from "@/shared/service";
import { Button, IconButton } from "@/shared/ui";
import { ChatList } from "./ChatList";
import { ChatRow } from "./ChatRow";
import { removeChats, renameChat, togglePin } from "./changes";
import { type ChatAction, menuOf } from "./menu";
import { TitleEditor } from "./TitleEditor";
import "./history.css";

interface ChatHistorySidebarProps {
  current: string | null;
  onOpen: (chatId: string) => void;
  onNew: () => void;
  onSearch: () => void;
  onCommand: (id: string) => void;
}

export function ChatHistorySidebar({ current, onOpen, onNew, onSearch, onCommand }: ChatHistorySidebarProps) {
  const [renamedId, setRenamedId] = useState<string | null>(null);
  const [selection, setSelection] = useState<string[] | null>(null);
  const latestCurrent = useLatest(current);

  const [remove] = useAction(async (ids: string[]) => {
    if (!(await removeChats(ids))) return;
    if (ids.some((id) => id === latestCurrent.current)) onNew();
    setSelection((now) => (now === ids ? null : (now?.filter((id) => !ids.includes(id)) ?? null)));
  });

  const actions: Record<ChatAction, (chat: Chat) => void> = {
    pin: togglePin,
    rename: ({ id }) => setRenamedId(id),
    window: ({ id, title }) => openChatWindow(id, title).catch(toast),
    select: ({ id }) => setSelection([id]),
    delete: ({ id }) => remove([id]),
  };

  function click({ id }: Chat) {
    if (!selection) onOpen(id);
    else setSelection(selection.includes(id) ? selection.filter((other) => other !== id) : [...selection, id]);
  }

  function endRenaming(chat: Chat, text: string | null) {
    setRenamedId(null);
    if (text !== null) renameChat(chat, text);
  }

  const renderRow = (chat: Chat) =>
    chat.id === renamedId ? (
      <TitleEditor key={chat.id} title={chat.title} onEnd={(text) => endRenaming(chat, text)} />
    ) : (
      <ChatRow
        key={chat.id}
        chat={chat}
        isCurrent={chat.id === current}
        selected={selection?.includes(chat.id)}
        onClick={() => click(chat)}
        onMenu={(at) => popupMenu(menuOf(chat), (action) => actions[action](chat), at).catch(toast)}
      />
    );

  return (
    <>
      <header className="hist-top" data-drag-region>
        <b data-drag-region>Чаты</b>
        <IconButton label={`Найти чат · ${COMMAND_KEY}K`} onClick={onSearch}>
          <IconSearch />
        </IconButton>
        <IconButton label={`Новый чат · ${COMMAND_KEY}N`} onClick={onNew}>
          <IconEdit />
        </IconButton>
        <IconButton label={`Скрыть историю · ${COMMAND_KEY}\\`} onClick={() => onCommand("sidebar")}>
          <IconSidebar />
        </IconButton>
      </header>
      {selection && (
        <div className="hist-selection">
          <span className="grow">Выбрано: {selection.length}</span>
          <Button variant="danger-ghost" size="sm" disabled={selection.length === 0} onClick={() => remove(selection)}>
            Удалить
          </Button>
          <Button size="sm" onClick={() => setSelection(null)}>
            Готово
          </Button>
        </div>
      )}
      <ChatList renderRow={renderRow} />
    </>
  );
}
