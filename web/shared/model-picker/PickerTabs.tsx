import type { ModelKind } from "@/shared/catalog";
import { moveFocusByArrow, Strip } from "@/shared/ui";
import { pickerTabs, shownTab } from "./pickerList";

interface Props {
  kinds: readonly ModelKind[];
  tab: string;
  onTab: (key: string) => void;
}

/** One stop of Tab, the shown tab; the arrow keys show the next. The strip scrolls, and the wheel scrolls it too. */
export function PickerTabs({ kinds, tab, onTab }: Props) {
  const tabs = pickerTabs(kinds);
  const shown = shownTab(kinds, tab);
  const stop = tabs.some(({ key }) => key === shown) ? shown : tabs[0]?.key;
  return (
    <Strip
      className="picker-tabs"
      chosen={shown}
      role="tablist"
      aria-label="Группы моделей"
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
    </Strip>
  );
}
