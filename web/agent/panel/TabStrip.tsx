import { useEffect, useRef } from "react";
import { toast } from "@/shared/events";
import { IconClose, IconGlobe, IconLock } from "@/shared/icons";
import { cx, IconButton, moveFocusByArrow } from "@/shared/ui";
import { closeTab, selectTab, type Tab, type TabList } from "../browser";
import { hostOf } from "./address";

export function TabStrip({ tabs, active }: TabList) {
  return (
    <div className="ab-tabs" role="tablist" aria-label="Вкладки" data-drag-region onKeyDown={moveFocusByArrow}>
      {tabs.map((tab) => (
        <TabButton key={tab.id} {...tab} isActive={tab.id === active} />
      ))}
    </div>
  );
}

function TabButton({ id, url, title, readOnly, isActive }: Tab & { isActive: boolean }) {
  const tab = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (isActive) tab.current?.scrollIntoView({ block: "nearest", inline: "nearest" });
  }, [isActive]);

  return (
    <div ref={tab} className={cx("ab-tab", isActive && "on", readOnly && "locked")}>
      <button
        type="button"
        role="tab"
        aria-selected={isActive}
        title={title ? `${title}\n${url}` : url}
        onClick={() => isActive || selectTab(id).catch(toast)}
      >
        {readOnly ? <IconLock size={13} /> : <IconGlobe size={13} />}
        <span className="ellipsis">{title || hostOf(url) || "Новая вкладка"}</span>
      </button>
      <IconButton label="Закрыть вкладку" onClick={() => closeTab(id).catch(toast)}>
        <IconClose size={11} />
      </IconButton>
    </div>
  );
}
