/** Milliseconds since the epoch, a date text or a date. */
export type Moment = number | string | Date;

const format = (moment: Moment, options: Intl.DateTimeFormatOptions) =>
  new Date(moment).toLocaleString("ru-RU", options);

/** "5 мар." */
export const formatDay = (moment: Moment): string => format(moment, { day: "numeric", month: "short" });

/** "5 марта" */
export const formatDayLong = (moment: Moment): string => format(moment, { day: "numeric", month: "long" });

/** "5 мар. 2026 г." */
export const formatDate = (moment: Moment): string =>
  format(moment, { day: "numeric", month: "short", year: "numeric" });

/** "5 мар." in the current year, "5 мар. 2024" in any other. */
export function formatShortDate(moment: Moment): string {
  const isThisYear = new Date(moment).getFullYear() === new Date().getFullYear();
  return isThisYear ? formatDay(moment) : formatDate(moment).replace(/\sг\./, "");
}

/** "5 мар., 09:14" */
export const formatWhen = (moment: Moment): string =>
  format(moment, { day: "numeric", month: "short", hour: "2-digit", minute: "2-digit" });

const twoDigits = (n: number) => String(n).padStart(2, "0");

/** "3:07", or "1:03:07" from an hour on. */
export function formatDuration(seconds: number): string {
  const whole = Math.round(seconds);
  const hours = Math.floor(whole / 3600);
  const minutes = Math.floor(whole / 60) % 60;
  return `${hours > 0 ? `${hours}:${twoDigits(minutes)}` : minutes}:${twoDigits(whole % 60)}`;
}
