import { createContext, type ReactNode } from "react";
import { IconOpen } from "@/shared/icons";
import { moveFocusByArrow } from "./arrowKeys";
import { cx } from "./cx";
import { Strip } from "./Strip";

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

export function SubTabs<Id extends string>({ tabs, current, onPick, label }: SubTabsProps<Id>) {
  const position = tabs.findIndex((tab) => tab.id === current);
  return (
    <Strip
      className="subnav-strip"
      rowClassName="subnav"
      chosen={current}
      role="tablist"
      aria-label={label}
      onKeyDown={moveFocusByArrow}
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
    </Strip>
  );
}
