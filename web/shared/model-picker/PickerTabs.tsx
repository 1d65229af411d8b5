import type { WheelEvent } from "react";
import type { ModelKind } from "@/shared/catalog";
import { pickerTabs, shownTab } from "./pickerList";

interface Props {
  kinds: readonly ModelKind[];
  tab: string;
  onTab: (key: string) => void;
}

function scrollSideways({ currentTarget, deltaX, deltaY }: WheelEvent) {
  if (Math.abs(deltaY) > Math.abs(deltaX)) currentTarget.scrollLeft += deltaY;
}

export function PickerTabs({ kinds, tab, onTab }: Props) {
  return (
    <div className="picker-tabs" role="tablist" onWheel={scrollSideways}>
      {pickerTabs(kinds).map(({ key, title }) => (
        <button
          key={key}
          type="button"
          role="tab"
          aria-selected={key === shownTab(kinds, tab)}
          onClick={() => onTab(key)}
        >
          {title}
        </button>
      ))}
    </div>
  );
}
