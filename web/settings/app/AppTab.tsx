import { openExternal } from "@/shared/desktop";
import { isMac, isWindows, SITE } from "@/shared/env";
import { toast } from "@/shared/events";
import { Segmented, Switch } from "@/shared/ui";
import { Section } from "../Section";
import { SITE_HOST } from "../site";
import { KeyList } from "./KeyList";
import { ShortcutEditor } from "./ShortcutEditor";
import { UpdateCheckRow } from "./UpdateCheckRow";
import type { AppSettings } from "./useAppSettings";
import "./app.css";

const THEMES = [
  ["system", "Как в системе"],
  ["light", "Светлое"],
  ["dark", "Тёмное"],
] as const;

const SYSTEM = isMac ? "macOS" : isWindows ? "Windows" : "Linux";
const START_AT_LOGIN = "Открывать Тевло при входе в систему (в трее, без окна)";

export function AppTab({ settings }: { settings: AppSettings }) {
  return (
    <>
      <Section title="Оформление">
        <Segmented label="Оформление" items={THEMES} value={settings.theme} onChange={settings.chooseTheme} />
      </Section>
      <Section title="Из любой программы">
        <p className="muted small">
          Быстрый вопрос - окно поверх всех, ответ приходит прямо в нём. «Спросить про экран» - снимок окна сразу в
          быстрый вопрос. Диктовка - держите сочетание и говорите, текст вставится туда, где курсор.
        </p>
        <ShortcutEditor />
      </Section>
      <Section title="Клавиши">
        <KeyList />
        {isMac && (
          <p className="muted small">
            Для снимка чужих окон macOS попросит доступ «Запись экрана» (Системные настройки → Конфиденциальность и
            безопасность).
          </p>
        )}
      </Section>
      <Section title="Запуск">
        <div className="set-row">
          <span className="grow">{START_AT_LOGIN}</span>
          <Switch label={START_AT_LOGIN} checked={settings.startsAtLogin} onChange={settings.switchStartAtLogin} />
        </div>
      </Section>
      <Section title="О программе">
        <p className="set-about muted small selectable">
          Тевло для {SYSTEM}
          {settings.version && ` · версия ${settings.version}`} ·{" "}
          <button type="button" onClick={() => openExternal(SITE).catch(toast)}>
            {SITE_HOST}
          </button>
        </p>
        <UpdateCheckRow />
      </Section>
    </>
  );
}
