import type { WheelEvent } from "react";
import type { ModelKind } from "@/shared/catalog";
import { moveFocusByArrow } from "@/shared/ui";
import { pickerTabs, shownTab } from "./pickerList";

interface Props {
  kinds: readonly ModelKind[];
  tab: string;
  onTab: (key: string) => void;
}

function scrollSideways({ currentTarget, deltaX, deltaY }: WheelEvent) {
  if (Math.abs(deltaY) > Math.abs(deltaX)) currentTarget.scrollLeft += deltaY;
}

/** One stop of Tab, the shown tab; the arrow keys show the next. */
export function PickerTabs({ kinds, tab, onTab }: Props) {
  const tabs = pickerTabs(kinds);
  const shown = shownTab(kinds, tab);
  const stop = tabs.some(({ key }) => key === shown) ? shown : tabs[0]?.key;
  return (
    <div
      className="picker-tabs"
      role="tablist"
      onWheel={scrollSideways}
      onKeyDown={(event) => moveFocusByArrow(event)?.click()}
    >
      {tabs.map(({ key, title }) => (
        <button
          key={key}
          type="button"
          role="tab"
          aria-selected={key === shown}
          tabIndex={key === stop ? 0 : -1}
          onClick={() => onTab(key)}
        >
          {title}
        </button>
      ))}
    </div>
  );
}
