import { createContext, type ReactNode, useEffect, useRef, useState } from "react";
import { useDomEvent } from "@/shared/hooks";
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

function overflowClasses(row: HTMLElement | null): string {
  if (!row) return "";
  const hiddenAfter = row.scrollWidth - row.clientWidth - row.scrollLeft;
  return cx(row.scrollLeft > 1 && "more-before", hiddenAfter > 1 && "more-after");
}

export function SubTabs<Id extends string>({ tabs, current, onPick, label }: SubTabsProps<Id>) {
  const row = useRef<HTMLDivElement>(null);
  const [overflow, setOverflow] = useState("");
  const measure = () => setOverflow(overflowClasses(row.current));
  useDomEvent("resize", measure);

  const position = tabs.findIndex((tab) => tab.id === current);
  useEffect(() => {
    const tab = row.current?.children[position];
    if (row.current && tab instanceof HTMLElement) {
      row.current.scrollLeft = tab.offsetLeft - (row.current.clientWidth - tab.offsetWidth) / 2;
    }
    setOverflow(overflowClasses(row.current));
  }, [position]);

  return (
    <div
      ref={row}
      className={cx("subnav", overflow)}
      role="tablist"
      aria-label={label}
      onKeyDown={moveFocusByArrow}
      onScroll={measure}
      onWheel={(event) => event.currentTarget.scrollBy(event.deltaY, 0)}
    >
      {tabs.map(({ id, t, hint, ext }) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={id === current}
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
