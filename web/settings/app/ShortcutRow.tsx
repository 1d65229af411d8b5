import { SHORTCUT_TITLES, type ShortcutKind, type ShortcutTable } from "@/shared/desktop";
import { Button, cx } from "@/shared/ui";

interface Props {
  kind: ShortcutKind;
  shortcut: ShortcutTable[ShortcutKind];
  isCapturing: boolean;
  onToggleCapture: () => void;
  onAssign: (accel: string | null) => void;
}

export function ShortcutRow({ kind, shortcut, isCapturing, onToggleCapture, onAssign }: Props) {
  const keys = shortcut.label ? <kbd>{shortcut.label}</kbd> : <span className="muted">Выключено</span>;
  return (
    <li className="sc-row">
      <span className="sc-t">{SHORTCUT_TITLES[kind]}</span>
      <Button
        size="sm"
        className={cx("sc-key", isCapturing && "rec")}
        title="Нажмите и затем новое сочетание"
        onClick={onToggleCapture}
      >
        {isCapturing ? "Нажмите сочетание… (Esc - отмена)" : keys}
      </Button>
      <span className="sc-more">
        {shortcut.label && !shortcut.active && (
          <span className="sc-held err small">Занято системой или другой программой</span>
        )}
        {shortcut.label !== shortcut.default && (
          <Button variant="ghost" size="sm" title={`По умолчанию: ${shortcut.default}`} onClick={() => onAssign(null)}>
            По умолчанию
          </Button>
        )}
        {kind !== "quick" && shortcut.accel !== "" && (
          <Button variant="ghost" size="sm" onClick={() => onAssign("")}>
            Выключить
          </Button>
        )}
      </span>
    </li>
  );
}
