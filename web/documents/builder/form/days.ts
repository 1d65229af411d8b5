// A day is "YYYY-MM-DD". All arithmetic is in UTC, where no clock is ever put forward.

const dayOf = (year: number, month: number, date: number) =>
  new Date(Date.UTC(year, month, date)).toISOString().slice(0, 10);

/** "2026-03-05" as "05.03.2026". */
export const printDay = (day: string): string => day.split("-").reverse().join(".");

/** "5.3.2026" or "05032026"; the empty text for what is unfinished or in no calendar. */
export function readDay(text: string): string {
  const match = /^(\d\d?)\D(\d\d?)\D(\d{4})$/.exec(text.trim()) ?? /^(\d\d)(\d\d)(\d{4})$/.exec(text.trim());
  const [, date = "", month = "", year = ""] = match ?? [];
  const day = `${year}-${month.padStart(2, "0")}-${date.padStart(2, "0")}`;
  return dayOf(Number(year), Number(month) - 1, Number(date)) === day ? day : "";
}

/** The month that lies `offset` months from the day's own, as six weeks from a Monday. */
export function monthPage(day: string, offset: number): { title: string; month: string; days: string[] } {
  const start = new Date(day);
  const first = new Date(Date.UTC(start.getUTCFullYear(), start.getUTCMonth() + offset, 1));
  const year = first.getUTCFullYear();
  const daysBefore = (first.getUTCDay() + 6) % 7;
  return {
    title: `${first.toLocaleString("ru-RU", { month: "long", timeZone: "UTC" })} ${year}`,
    month: first.toISOString().slice(0, 7),
    days: Array.from({ length: 42 }, (_, index) => dayOf(year, first.getUTCMonth(), index + 1 - daysBefore)),
  };
}
