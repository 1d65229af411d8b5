import { useLayoutEffect, useRef, useState } from "react";
import type { MenuRequest } from "@/shared/desktop";
import { useDebouncedCallback, useDomEvent, useEscape, useTakeFocus, useWindowEvent } from "@/shared/hooks";
import { moveFocusByArrow } from "./arrowKeys";
import { cx } from "./cx";

const DEFAULT_POSITION = { x: 200, y: 200 };

function Menu({ items, onPick, at = DEFAULT_POSITION, onClose }: MenuRequest & { onClose: () => void }) {
  const box = useRef<HTMLDivElement>(null);
  useDomEvent("click", onClose);
  useEscape(onClose);
  useTakeFocus(box);

  useLayoutEffect(() => {
    if (!box.current) return;
    const { style, offsetWidth, offsetHeight } = box.current;
    style.left = `${Math.max(0, Math.min(at.x, innerWidth - offsetWidth))}px`;
    style.top = `${Math.max(0, Math.min(at.y, innerHeight - offsetHeight))}px`;
  }, [at]);

  return (
    <div ref={box} className="ctx" role="menu" tabIndex={-1} onKeyDown={moveFocusByArrow}>
      {items.map((item, position) =>
        item === "-" ? (
          // biome-ignore lint/suspicious/noArrayIndexKey: a separator has nothing but its place
          <hr key={position} />
        ) : (
          <button
            key={item.id}
            type="button"
            role="menuitem"
            className={cx(item.danger && "danger")}
            onClick={() => onPick(item.id)}
          >
            {item.text}
          </button>
        ),
      )}
    </div>
  );
}

/** The context menu of a page that runs in a browser, where there is no native one. */
export function FallbackMenu() {
  const [request, setRequest] = useState<MenuRequest | null>(null);
  // On the next tick, or the click that asked for the menu would close it.
  useWindowEvent(
    "fake-menu",
    useDebouncedCallback((asked: MenuRequest) => setRequest(asked), 0),
  );
  return request && <Menu {...request} onClose={() => setRequest(null)} />;
}
