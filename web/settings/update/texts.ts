import { errorText } from "@/shared/errors";
import { NO_CONNECTION_TEXT } from "@/shared/service";
import { SITE_HOST } from "../site";
import type { Progress } from "./api";

/** The native side answers in English. The first match wins. */
const TRANSLATIONS: [RegExp, string][] = [
  [/error sending request|dns|connect|timed? ?out|network|offline/i, NO_CONNECTION_TEXT],
  [
    /permission denied|operation not permitted|access is denied|EACCES|EPERM/i,
    "нет прав на замену приложения. Переустановите Тевло с сайта или запустите от имени владельца",
  ],
  [/signature/i, `подпись обновления не прошла проверку. Скачайте Тевло с сайта ${SITE_HOST}`],
  [/deadline/i, "сервер обновлений не ответил за 30 секунд - попробуйте позже"],
];

export function updateErrorText(failure: unknown): string {
  const text = errorText(failure);
  return TRANSLATIONS.find(([pattern]) => pattern.test(text))?.[1] ?? (text || "неизвестная ошибка");
}

export function progressText({ pct, mb }: Progress): string {
  if (pct === 100) return "Устанавливаем, приложение перезапустится";
  return pct === null ? `Скачиваем… ${mb.toFixed(1).replace(".", ",")} МБ` : `Скачиваем… ${pct}%`;
}
