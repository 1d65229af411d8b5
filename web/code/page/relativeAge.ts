import { formatDay } from "@/shared/text";

export function relativeAge(stamp: number, now = Date.now()): string {
  const minutes = (now - stamp) / 60_000;
  if (minutes < 60) return `${Math.max(1, Math.round(minutes))} мин`;
  return minutes < 24 * 60 ? `${Math.round(minutes / 60)} ч` : formatDay(stamp);
}
