import { findModel } from "@/shared/catalog";
import type { Task, TaskForm } from "./api";

export const DEFAULT_TIME = "09:00";

export const NEW_TASK: TaskForm = {
  title: "",
  prompt: "",
  days: "12345",
  time: DEFAULT_TIME,
  model_id: "sonar",
  to_tg: 0,
};

export const WEEKDAYS: Record<string, string> = { 1: "Пн", 2: "Вт", 3: "Ср", 4: "Чт", 5: "Пт", 6: "Сб", 7: "Вс" };

export const toggleDay = (days: string, day: string) => (days.includes(day) ? days.replace(day, "") : days + day);

/** Reads "9", "930", "9.30" or "09:30" as hours and minutes of two digits each; null for what is no time of day. */
export function parseTime(text: string): string | null {
  if (!text.trim()) return DEFAULT_TIME;
  const match = text.trim().match(/^(\d{1,2})(?:[:.,\s-](\d{1,2})|(\d\d))?$/);
  if (!match) return null;
  const [, hours = "", apart, glued] = match;
  const minutes = apart ?? glued ?? "";
  return Number(hours) < 24 && Number(minutes) < 60 ? `${hours.padStart(2, "0")}:${minutes.padStart(2, "0")}` : null;
}

function outcomeOf({ last_error, last_run }: Task): string | undefined {
  if (last_error) return `ошибка: ${last_error}`;
  return last_run ? `последний раз ${new Date(last_run).toLocaleDateString("ru-RU")}` : undefined;
}

export function describeTask(task: Task): string {
  const days = [...task.days].map((day) => WEEKDAYS[day]).join(", ");
  return [`${days} в ${task.time}`, findModel(task.model_id)?.name, outcomeOf(task)].filter(Boolean).join(" · ");
}
