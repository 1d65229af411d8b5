import { useRef, useState } from "react";
import { useDomEvent, useEscape, useOutsideClick, useTakeFocus } from "@/shared/hooks";
import { IconPlus } from "@/shared/icons";
import { cx, moveFocusByArrow } from "@/shared/ui";
import { SITE_BLOCKS } from "./requests";

function BlockList({ onPick }: { onPick: (request: string) => void }) {
  const list = useRef<HTMLDivElement>(null);
  useTakeFocus(list);
  return (
    <div ref={list} className="popover sbp-blocks-pop" role="menu" tabIndex={-1} onKeyDown={moveFocusByArrow}>
      {SITE_BLOCKS.map(({ id, label, request }) => (
        <button key={id} type="button" role="menuitem" onClick={() => onPick(request)}>
          {label}
        </button>
      ))}
    </div>
  );
}

export function AddBlockMenu({ disabled, onPick }: { disabled: boolean; onPick: (request: string) => void }) {
  const [open, setOpen] = useState(false);
  const root = useRef<HTMLDivElement>(null);
  const close = () => setOpen(false);
  useOutsideClick(root, close, open);
  // A press in the preview stays in its frame; this page only loses the focus.
  useDomEvent("blur", close, { enabled: open });
  useEscape(close, open);

  function pick(request: string) {
    close();
    onPick(request);
  }

  return (
    <div ref={root} className="sbp-blocks">
      <button
        type="button"
        className={cx("chip sbp-blocks-btn", open && "on")}
        aria-haspopup="menu"
        aria-expanded={open}
        disabled={disabled}
        onClick={() => setOpen(!open)}
      >
        <IconPlus size={13} />
        Добавить блок
      </button>
      {open && <BlockList onPick={pick} />}
    </div>
  );
}
