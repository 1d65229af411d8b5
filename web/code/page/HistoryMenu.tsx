import { useRef, useState } from "react";
import { useEscape, useOutsideClick, useTakeFocus } from "@/shared/hooks";
import { IconChevronDown, IconClock, IconCode } from "@/shared/icons";
import type { Chat } from "@/shared/service";
import { useStore } from "@/shared/store";
import { cx, moveFocusByArrow } from "@/shared/ui";
import { relativeAge } from "./relativeAge";

const MAX_ROWS = 40;

interface PastProjectsProps {
  chats: readonly Chat[];
  current: string | null;
  onChoose: (chatId: string) => void;
}

function PastProjects({ chats, current, onChoose }: PastProjectsProps) {
  const list = useRef<HTMLDivElement>(null);
  useTakeFocus(list);
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the arrow keys move between the projects
    <div ref={list} className="popover" tabIndex={-1} onKeyDown={moveFocusByArrow}>
      {chats.slice(0, MAX_ROWS).map(({ id, title, updated_at }) => (
        <button key={id} type="button" className={cx("cs-past", id === current && "on")} onClick={() => onChoose(id)}>
          <IconCode size={14} />
          <span className="ellipsis grow">{title || "Без названия"}</span>
          <small>{relativeAge(updated_at)}</small>
        </button>
      ))}
      {chats.length === 0 && <p>Здесь появятся ваши проекты в «Коде»</p>}
    </div>
  );
}

export function HistoryMenu({ current, onOpen }: { current: string | null; onOpen: (chatId: string) => void }) {
  const chats = useStore((store) => store.chats).filter(({ kind }) => kind === "code");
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
      {isOpen && <PastProjects chats={chats} current={current} onChoose={choose} />}
    </div>
  );
}
