import { isMac, isWindows } from "@/shared/env";
import { errorText, isRussian } from "./thrown";

const TRANSLATIONS: [RegExp, string][] = [
  [
    /error sending request|dns|connect|timed? ?out|network|offline|fetch failed|ECONN/i,
    "Нет связи с сервером - проверьте интернет",
  ],
  [
    /forbidden path|not allowed|scope|permission denied|access is denied|EACCES|EPERM|operation not permitted/i,
    "Нет доступа к этому файлу или папке",
  ],
  [/no such file|not found|ENOENT|cannot find/i, "Файл не найден - возможно, его переместили или удалили"],
  [/no space|disk full|ENOSPC/i, "На диске не хватает места"],
  [/clipboard/i, "Буфер обмена недоступен"],
  [/cancel|abort/i, "Отменено"],
  [
    /microphone|NotAllowedError|getUserMedia/i,
    isMac || isWindows
      ? "Нет доступа к микрофону - разрешите его приложению Тевло в системных настройках"
      : "Нет доступа к микрофону - проверьте, что он подключён и выбран для записи в настройках звука",
  ],
  [/^\d{3}$|status \d{3}/i, "Сервер не ответил - попробуйте ещё раз"],
];

/** Any thrown value as a text for a toast or an error line. */
export function friendlyError(error: unknown): string {
  const text = errorText(error);
  if (isRussian(text)) return text;
  return TRANSLATIONS.find(([pattern]) => pattern.test(text))?.[1] ?? "Что-то пошло не так - попробуйте ещё раз";
}
