import type { KeyboardEvent, MouseEvent } from "react";
import { findModel, type ModelKind } from "@/shared/catalog";
import { type Icon, IconCode, IconEye, IconGlobe, IconImage, IconMicAlt, IconMusic, IconVideo } from "@/shared/icons";
import type { Chat } from "@/shared/service";
import { cx } from "@/shared/ui";

// A context menu that the engine makes of these keys never lets the native menu open, so the row takes the keys itself.
const isMenuKey = (event: KeyboardEvent) => event.key === "ContextMenu" || (event.shiftKey && event.key === "F10");

const MEDIA_ICONS: Partial<Record<ModelKind, Icon>> = { video: IconVideo, music: IconMusic, voice: IconMicAlt };

function KindIcon({ chat }: { chat: Chat }) {
  if (chat.kind === "code") return <IconCode size={14} />;
  if (chat.kind === "site") return <IconGlobe size={14} />;
  if (chat.private) return <IconEye size={14} />;
  const model = findModel(chat.model_id);
  if (!model || model.kind === "text") return null;
  const MediaIcon = MEDIA_ICONS[model.kind] ?? IconImage;
  return (
    <span className="hist-media" style={{ color: model.color }}>
      <MediaIcon size={14} />
    </span>
  );
}

interface ChatRowProps {
  chat: Chat;
  isCurrent: boolean;
  /** Given only while several chats are being chosen. */
  selected?: boolean;
  onClick: () => void;
  onMenu: (at: { x: number; y: number }) => void;
}

export function ChatRow({ chat, isCurrent, selected, onClick, onMenu }: ChatRowProps) {
  const title = <span className="ellipsis">{chat.title}</span>;
  const row = {
    className: cx("list-row hist-row", isCurrent && "on"),
    onContextMenu(event: MouseEvent) {
      event.preventDefault();
      onMenu({ x: event.clientX, y: event.clientY });
    },
    onKeyDown(event: KeyboardEvent) {
      if (!isMenuKey(event)) return;
      event.preventDefault();
      const { left, bottom } = event.currentTarget.getBoundingClientRect();
      onMenu({ x: left, y: bottom });
    },
  };

  return selected === undefined ? (
    <button type="button" aria-current={isCurrent} onClick={onClick} {...row}>
      <KindIcon chat={chat} />
      {title}
    </button>
  ) : (
    <label {...row}>
      <input type="checkbox" checked={selected} onChange={onClick} />
      {title}
    </label>
  );
}
