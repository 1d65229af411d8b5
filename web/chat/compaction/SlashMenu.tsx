import { useEscape } from "@/shared/hooks";
import { COMPACT_COMMAND } from "./command";
import "./compaction.css";

/**
 * The keys stay with the composer, which never loses the focus to this menu. Escape pressed elsewhere while it shows
 * closes it too, and so goes to nothing under it, such as the result panel.
 */
export function SlashMenu({ onRun, onDismiss }: { onRun: () => void; onDismiss: () => void }) {
  useEscape(onDismiss);
  return (
    <div className="popover slash-menu">
      <div role="listbox" aria-label="Команды">
        <button
          type="button"
          role="option"
          aria-selected="true"
          className="list-row on"
          tabIndex={-1}
          onMouseDown={(event) => event.preventDefault()}
          onClick={onRun}
        >
          <span>
            <b>{COMPACT_COMMAND}</b> - сжать переписку: дальше модель видит резюме вместо всей истории
          </span>
        </button>
      </div>
      <small className="muted">Enter - выполнить · Tab - дописать указания · Esc - закрыть</small>
    </div>
  );
}
