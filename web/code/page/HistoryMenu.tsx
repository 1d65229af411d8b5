import { useRef, useState } from "react";
import { useEscape, useOutsideClick, useTakeFocus } from "@/shared/hooks";
import { IconChevronDown, IconClock, IconCode } from "@/shared/icons";
import type { Chat } from "@/shared/service";
import { useChatList } from "@/shared/store";
import { cx, LoadView, moveFocusByArrow, Placeholder } from "@/shared/ui";
import { relativeAge } from "./relativeAge";

const MAX_ROWS = 40;

interface PastProjectsProps {
  current: string | null;
  onChoose: (chatId: string) => void;
}

const codeChats = (chats: readonly Chat[]) => chats.filter(({ kind }) => kind === "code");

function PastProjects({ current, onChoose }: PastProjectsProps) {
  const list = useRef<HTMLDivElement>(null);
  const chatList = useChatList();
  useTakeFocus(list);
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the arrow keys move between the projects
    <div ref={list} className="popover" tabIndex={-1} onKeyDown={moveFocusByArrow}>
      <LoadView
        loaded={chatList}
        isEmpty={(chats) => codeChats(chats).length === 0}
        empty={<p>Здесь появятся ваши проекты в «Коде»</p>}
        placeholder={<Placeholder className="cs-past-ph" count={4} />}
        icon={<IconCode />}
      >
        {(chats) =>
          codeChats(chats)
            .slice(0, MAX_ROWS)
            .map(({ id, title, updated_at }) => (
              <button
                key={id}
                type="button"
                className={cx("cs-past", id === current && "on")}
                onClick={() => onChoose(id)}
              >
                <IconCode size={14} />
                <span className="ellipsis grow">{title || "Без названия"}</span>
                <small>{relativeAge(updated_at)}</small>
              </button>
            ))
        }
      </LoadView>
    </div>
  );
}

export function HistoryMenu({ current, onOpen }: { current: string | null; onOpen: (chatId: string) => void }) {
  const [isOpen, setOpen] = useState(false);
  const menu = useRef<HTMLDivElement>(null);
  const close = () => setOpen(false);
  useOutsideClick(menu, close, isOpen);
  useEscape(close, isOpen);

  function choose(chatId: string) {
    close();
    // Opening it afresh would drop the unsaved edits.
    if (chatId !== current) onOpen(chatId);
  }

  return (
    <div ref={menu} className="cs-history">
      <button
        type="button"
        className="cs-btn"
        title="Прошлые проекты в «Коде»"
        aria-expanded={isOpen}
        onClick={() => setOpen(!isOpen)}
      >
        <IconClock size={14} />
        История
        <IconChevronDown size={12} />
      </button>
      {isOpen && <PastProjects current={current} onChoose={choose} />}
    </div>
  );
}
