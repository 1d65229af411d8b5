import type { Chat } from "@/shared/service";

const DAY_MS = 86_400_000;

/** A heading, and how many days before the start of today it reaches back. */
const AGES = [
  ["Сегодня", 0],
  ["Вчера", 1],
  ["7 дней", 7],
  ["30 дней", 30],
] as const;

interface AgeGroup {
  label: string;
  chats: Chat[];
}

/** Keeps the order of the chats: only neighbours of one age share a group. */
export function groupByAge(chats: readonly Chat[], now: number): AgeGroup[] {
  const today = new Date(now).setHours(0, 0, 0, 0);
  const groups: AgeGroup[] = [];
  for (const chat of chats) {
    const label = AGES.find(([, days]) => chat.updated_at >= today - days * DAY_MS)?.[0] ?? "Раньше";
    const last = groups.at(-1);
    if (last?.label === label) last.chats.push(chat);
    else groups.push({ label, chats: [chat] });
  }
  return groups;
}
