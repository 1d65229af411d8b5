import { countText, pluralRu } from "@/shared/text";

export const requestsText = (n: number) => `${n} ${pluralRu(n, "запрос", "запроса", "запросов")}`;

/** "от 5 кредитов", "от 21 кредита". */
export const fromCreditsText = (n: number) => `от ${countText(n, "кредита", "кредитов", "кредитов")}`;

/** "до 3 запросов", "до 21 запроса". */
export const upToRequestsText = (n: number) => `до ${n} ${pluralRu(n, "запроса", "запросов", "запросов")}`;

export const clipsText = (n: number) => `${n} ${pluralRu(n, "клип", "клипа", "клипов")}`;

/** "12,3 с" */
export const secondsText = (seconds: number) => `${String(Math.round(seconds * 10) / 10).replace(".", ",")} с`;

export function remainingText(seconds: number | null | undefined): string | undefined {
  if (typeof seconds !== "number") return undefined;
  return seconds < 60 ? "меньше минуты" : `ещё около ${Math.ceil(seconds / 60)} мин`;
}

/** "a · b", of the parts that are there. */
export const dotted = (...parts: (string | false | null | undefined)[]) => parts.filter(Boolean).join(" · ");
