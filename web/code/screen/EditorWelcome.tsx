import { isMac } from "@/shared/env";
import { IconCode } from "@/shared/icons";

const CTRL = isMac ? "⌘" : "Ctrl";
const SHIFT = isMac ? "⇧" : "Shift";

const SHORTCUTS = Object.entries({
  "Открыть файл": [CTRL, "P"],
  "Выделенный код - в чат": [CTRL, "L"],
  "Сохранить правку для модели": [CTRL, "S"],
  "Поиск по файлам": [CTRL, SHIFT, "F"],
  "Панель вывода": [CTRL, "J"],
});

interface Props {
  /** Null until the project's files are known. */
  hasFiles: boolean | null;
  onOpenFolder: () => void;
  onClone: () => void;
}

export function EditorWelcome({ hasFiles, onOpenFolder, onClone }: Props) {
  return (
    <div className="ide-welcome">
      <div className="ide-logo">
        <IconCode size={30} />
      </div>
      <h2>
        Тевло <span>Код</span>
      </h2>
      {hasFiles === null ? null : hasFiles ? (
        <p>Выберите файл слева или попросите ассистента что-нибудь поправить.</p>
      ) : (
        <>
          <p>Откройте папку, клонируйте репозиторий или опишите задачу ассистенту справа.</p>
          <div className="ide-wacts">
            <button type="button" onClick={onOpenFolder}>
              Открыть папку
            </button>
            <button type="button" onClick={onClone}>
              Клонировать репозиторий
            </button>
          </div>
        </>
      )}
      <dl>
        {SHORTCUTS.map(([label, keys]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>
              {keys.map((key) => (
                <kbd key={key}>{key}</kbd>
              ))}
            </dd>
          </div>
        ))}
      </dl>
    </div>
  );
}
