export function pluralRu(n: number, one: string, few: string, many: string): string {
  const units = n % 10;
  const isTeen = n % 100 >= 10 && n % 100 < 20;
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
