import { errorText, isRussian } from "./thrown";

export type ErrorKind = "net" | "busy" | "limit" | "long" | "policy" | "stop" | "other";

// The first match decides. "сеть" must begin a word, or every "нейросеть" would be a network failure.
const KIND_PATTERNS: [ErrorKind, RegExp][] = [
  ["net", /связь|(?<!\p{L})сеть|интернет|network|offline|ECONN|fetch failed|socket/iu],
  ["busy", /перегруж|занят|overload|rate.?limit|too many|429|503|502|504|timeout|timed out|не успел|долго/i],
  ["limit", /лимит|исчерпан|quota|кредит/i],
  ["long", /слишком длин|context|token|контекст/i],
  ["policy", /правил|policy|safety|moderation|запрещ|не может помочь/i],
  ["stop", /останов|stopped/i],
];

// A status code stands as a word of its own: "500р" is a price. Cyrillic letters are no word characters to `\b`.
const TECHNICAL =
  /\{|"error"|status\s*\d{3}|(?<![\p{L}\p{N}_])[45]\d\d(?![\p{L}\p{N}_])|exception|undefined|null|stack|traceback|ECONN|ETIMEDOUT|fetch failed/iu;

const HEADLINES: Record<ErrorKind, string> = {
  net: "Связь прервалась",
  busy: "Модель сейчас перегружена",
  limit: "Лимит закончился",
  long: "Слишком длинный разговор",
  policy: "Модель отказалась отвечать",
  stop: "Ответ остановлен",
  other: "Модель не ответила",
};

const GENERAL_ADVICE = "Повторите запрос - обычно со второго раза получается. Или спросите другую модель.";

const ADVICE: Partial<Record<ErrorKind, string>> = {
  net: "Ответ мог сохраниться на сервере. Повторите или откройте чат заново.",
  busy: "Такое бывает в часы пик. Повторите через минуту или спросите другую модель.",
  long: "Модель не вместила всю переписку. Начните новый чат или выберите модель с большим окном.",
  policy: "Попробуйте переформулировать вопрос или спросите другую модель.",
};

export const classifyError = (text: string): ErrorKind =>
  KIND_PATTERNS.find(([, pattern]) => pattern.test(text))?.[0] ?? "other";

/** The line above a failed answer. */
export const errorHeadline = (error: unknown): string => HEADLINES[classifyError(errorText(error))];

/** What to do about a failed answer: the service's own words when they were written for people. */
export function errorAdvice(error: unknown): string {
  const text = errorText(error);
  if (isRussian(text) && !TECHNICAL.test(text)) return text;
  return ADVICE[classifyError(text)] ?? GENERAL_ADVICE;
}
