import { useRef } from "react";
import { createPortal } from "react-dom";
import { findModel, KIND_TITLES, ModelAvatar } from "@/shared/catalog";
import { useEscape, useFocusTrap, useOutsideClick, useTakeFocus } from "@/shared/hooks";
import { useChatList } from "@/shared/store";
import { formatDay } from "@/shared/text";
import { cx, LoadView, moveFocusByArrow, Placeholder } from "@/shared/ui";
import type { StudioState } from "../session/useStudio";

const MOST_SESSIONS = 60;

interface StudioSessionListProps {
  st: StudioState;
  anchor: HTMLElement;
  onClose: () => void;
}

export function StudioSessionList({ st, anchor, onClose }: StudioSessionListProps) {
  const list = useRef<HTMLDivElement>(null);
  // The sessions are chats of the list: none of them is told absent before the list has come.
  const chatList = useChatList();
  const backdrop = useRef<HTMLDivElement>(null);
  useEscape(onClose);
  useOutsideClick(list, onClose);
  useTakeFocus(list);
  // The backdrop takes every press outside the list, so Tab stays in the list as well.
  useFocusTrap(backdrop);
  const { bottom, right } = anchor.getBoundingClientRect();

  function choose(id: string) {
    st.setChatId(id);
    onClose();
  }

  return createPortal(
    <div ref={backdrop} className="st-mlist-bg" role="dialog" aria-modal aria-label="История" tabIndex={-1}>
      <div
        ref={list}
        className="popover st-sessions"
        style={{ top: bottom + 6, right: Math.max(8, window.innerWidth - right) }}
        role="listbox"
        aria-label="Сессии"
        tabIndex={-1}
        onKeyDown={moveFocusByArrow}
      >
        <LoadView loaded={chatList} placeholder={<Placeholder count={4} />}>
          {() => (
            <>
              {st.sessions.slice(0, MOST_SESSIONS).map(({ id, title, model_id, updated_at }) => (
                <button
                  key={id}
                  type="button"
                  role="option"
                  aria-selected={id === st.chatId}
                  className={cx("list-row", id === st.chatId && "on")}
                  onClick={() => choose(id)}
                >
                  <ModelAvatar model={findModel(model_id)} size={22} />
                  <span className="grow">
                    <b className="ellipsis">{title}</b>
                    <small className="ellipsis muted">
                      {findModel(model_id)?.name} · {formatDay(updated_at)}
                    </small>
                  </span>
                </button>
              ))}
              {st.sessions.length === 0 && (
                <p className="muted">Здесь появятся ваши сессии: {KIND_TITLES[st.kind].toLowerCase()}.</p>
              )}
            </>
          )}
        </LoadView>
      </div>
    </div>,
    document.body,
  );
}
