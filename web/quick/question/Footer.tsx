import { COMMAND_KEY } from "@/shared/env";
import { IconExternal } from "@/shared/icons";

interface Props {
  hasMessages: boolean;
  shortcutLabel?: string;
  /** Given when there is a finished conversation to open. */
  onOpen?: () => void;
}

export function Footer({ hasMessages, shortcutLabel, onOpen }: Props) {
  return (
    <footer className="quick-footer">
      <span>
        <kbd>↵</kbd> спросить
      </span>
      <span>
        <kbd>Esc</kbd> закрыть
      </span>
      {hasMessages && (
        <span>
          <kbd>{COMMAND_KEY}N</kbd> заново
        </span>
      )}
      <span className="grow" />
      {onOpen ? (
        <button type="button" className="quick-open" title={`${COMMAND_KEY}O`} onClick={onOpen}>
          <IconExternal size={14} />
          Открыть в приложении
        </button>
      ) : (
        shortcutLabel && <span>{shortcutLabel} - вызвать</span>
      )}
    </footer>
  );
}
