import { createContext, type ReactNode, useEffect, useRef, useState } from "react";
import { IconOpen } from "@/shared/icons";
import { moveFocusByArrow } from "./arrowKeys";
import { cx } from "./cx";

/** The tabs of the current section, which a `ViewHeader` shows in place of its title. */
export const SubNavContext = createContext<ReactNode>(null);

/** What the studio's top bar shows in place of its kind label: the tabs of the section around it. */
export const StudioHeaderContext = createContext<ReactNode>(null);

export interface SubTab<Id extends string = string> {
  id: Id;
  t: string;
  hint?: string;
  /** Opens outside the application. */
  ext?: boolean;
}

interface SubTabsProps<Id extends string> {
  tabs: readonly SubTab<Id>[];
  current: string | null;
  onPick: (id: Id) => void;
  label: string;
}

function overflowClasses(row: HTMLElement): string {
  const hiddenAfter = row.scrollWidth - row.clientWidth - row.scrollLeft;
  return cx(row.scrollLeft > 1 && "more-before", hiddenAfter > 1 && "more-after");
}

function centreTab(row: HTMLElement, position: number): void {
  const tab = row.children[position];
  if (tab instanceof HTMLElement) row.scrollLeft = tab.offsetLeft - (row.clientWidth - tab.offsetWidth) / 2;
}

export function SubTabs<Id extends string>({ tabs, current, onPick, label }: SubTabsProps<Id>) {
  const row = useRef<HTMLDivElement>(null);
  const [overflow, setOverflow] = useState("");

  const position = tabs.findIndex((tab) => tab.id === current);
  useEffect(() => {
    const element = row.current;
    if (!element) return;
    // Reports at once too. The row narrows with the window, and when a screen puts its buttons beside it.
    const observer = new ResizeObserver(() => {
      centreTab(element, position);
      setOverflow(overflowClasses(element));
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [position]);

  return (
    <div
      ref={row}
      className={cx("subnav", overflow)}
      role="tablist"
      aria-label={label}
      onKeyDown={moveFocusByArrow}
      onScroll={(event) => setOverflow(overflowClasses(event.currentTarget))}
      onWheel={(event) => event.currentTarget.scrollBy(event.deltaY, 0)}
    >
      {tabs.map(({ id, t, hint, ext }, index) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={id === current}
          // One stop of Tab, the current tab; the arrow keys move to another, which Enter opens, since some open
          // outside the application.
          tabIndex={index === Math.max(0, position) ? 0 : -1}
          className={cx(id === current && "on")}
          title={hint}
          onClick={() => onPick(id)}
        >
          {t}
          {ext && <IconOpen size={11} />}
        </button>
      ))}
    </div>
  );
}
