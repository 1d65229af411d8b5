import { toast } from "@/shared/events";
import { IconClose, IconGlobe, IconLock } from "@/shared/icons";
import { cx, IconButton, moveFocusByArrow, Strip } from "@/shared/ui";
import { closeTab, selectTab, type Tab, type TabList } from "../browser";
import { hostOf } from "./address";

export function TabStrip({ tabs, active }: TabList) {
  // The strip is one stop of Tab, the active tab and its close button; the arrow keys move between the tabs alone.
  const stop = tabs.some(({ id }) => id === active) ? active : tabs[0]?.id;
  return (
    <Strip
      className="ab-tabs"
      chosen={active}
      role="tablist"
      aria-label="Вкладки"
      data-drag-region
      onKeyDown={(event) => moveFocusByArrow(event, "[role=tab]")}
    >
      {tabs.map((tab) => (
        <TabButton key={tab.id} {...tab} isActive={tab.id === active} isStop={tab.id === stop} />
      ))}
    </Strip>
  );
}

function TabButton({ id, url, title, readOnly, isActive, isStop }: Tab & { isActive: boolean; isStop: boolean }) {
  return (
    <div className={cx("ab-tab", isActive && "on", readOnly && "locked")}>
      <button
        type="button"
        role="tab"
        aria-selected={isActive}
        tabIndex={isStop ? 0 : -1}
        title={title ? `${title}\n${url}` : url}
        onClick={() => isActive || selectTab(id).catch(toast)}
      >
        {readOnly ? <IconLock size={13} /> : <IconGlobe size={13} />}
        <span className="ellipsis">{title || hostOf(url) || "Новая вкладка"}</span>
      </button>
      <IconButton label="Закрыть вкладку" tabIndex={isStop ? 0 : -1} onClick={() => closeTab(id).catch(toast)}>
        <IconClose size={11} />
      </IconButton>
    </div>
  );
}
