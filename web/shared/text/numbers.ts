/**
 * The form of a noun after a count: "1 файл", "2 файла", "5 файлов". A fraction takes the form of "few": "1,5 кредита".
 * Forms after a preposition are given as they stand there: ("секунды", "секунд", "секунд") for "до 21 секунды".
 */
export function pluralRu(n: number, one: string, few: string, many: string): string {
  if (!Number.isInteger(n)) return few;
  const units = Math.abs(n) % 10;
  const isTeen = Math.abs(n) % 100 >= 10 && Math.abs(n) % 100 < 20;
  if (units === 1 && !isTeen) return one;
  return units >= 2 && units <= 4 && !isTeen ? few : many;
}

/** "1 500", grouped with a non-breaking space. */
export const formatCount = (n: number): string => n.toLocaleString("ru-RU");

/** "2,5": at most one decimal, and none when it is zero. */
export const formatDecimal = (n: number): string => formatCount(Math.round(n * 10) / 10);

/** "1 500 чатов". */
export const countText = (n: number, one: string, few: string, many: string): string =>
  `${formatCount(n)} ${pluralRu(n, one, few, many)}`;

export const creditsText = (n: number): string => countText(n, "кредит", "кредита", "кредитов");

export const linesText = (n: number): string => countText(n, "строка", "строки", "строк");
