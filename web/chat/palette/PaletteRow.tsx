import { cx } from "@/shared/ui";
import { snippetMatch } from "../focus/focusHit";
import type { PaletteItem } from "./items";

interface PaletteRowProps {
  id: string;
  item: PaletteItem;
  selected: boolean;
  onSelect: () => void;
  onRun: () => void;
}

export function PaletteRow({ id, item: { title, Icon, snippet }, selected, onSelect, onRun }: PaletteRowProps) {
  return (
    <button
      id={id}
      type="button"
      role="option"
      aria-selected={selected}
      tabIndex={-1}
      className={cx("pal-row", selected && "on")}
      // Not `mouseenter`, which also comes when the keys scroll the list under a resting pointer.
      onMouseMove={onSelect}
      onClick={onRun}
    >
      <Icon />
      <span className="pal-text">
        <span className="ellipsis">{title}</span>
        {snippet && (
          <small className="ellipsis">
            {snippet.text.slice(0, snippet.at)}
            <mark>{snippetMatch(snippet)}</mark>
            {snippet.text.slice(snippet.at + snippet.len)}
          </small>
        )}
      </span>
    </button>
  );
}
