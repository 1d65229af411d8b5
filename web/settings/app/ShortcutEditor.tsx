import { SHORTCUT_TITLES, type ShortcutKind } from "@/shared/desktop";
import { isApp, isMac } from "@/shared/env";
import { ErrorText } from "@/shared/ui";
import { ShortcutRow } from "./ShortcutRow";
import { useShortcutEditor } from "./useShortcutEditor";

const KINDS = Object.keys(SHORTCUT_TITLES) as ShortcutKind[];

export function ShortcutEditor() {
  const { table, capturing, error, toggleCapture, assign } = useShortcutEditor();
  if (!isApp) return <p className="muted small">Сочетания работают в приложении Тевло для компьютера.</p>;
  if (!table) return null;

  return (
    <>
      <ul className="sc-list">
        {KINDS.map((kind) => (
          <ShortcutRow
            key={kind}
            kind={kind}
            shortcut={table[kind]}
            isCapturing={kind === capturing}
            onToggleCapture={() => toggleCapture(kind)}
            onAssign={(accel) => assign(kind, accel)}
          />
        ))}
      </ul>
      <ErrorText error={error} className="small" />
      {isMac && (
        <p className="muted small">
          Для вставки текста в другие программы macOS попросит доступ «Универсальный доступ» (Системные настройки →
          Конфиденциальность и безопасность).
        </p>
      )}
    </>
  );
}
