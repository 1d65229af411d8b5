import { getStore } from "./store";

function salute(hour: number): string {
  if (hour < 5) return "Доброй ночи";
  if (hour < 12) return "Доброе утро";
  return hour < 18 ? "Добрый день" : "Добрый вечер";
}

export function greeting(me = getStore().me): string {
  const firstName = me?.user?.name?.trim().split(/\s+/)[0];
  const words = salute(new Date().getHours());
  return firstName ? `${words}, ${firstName}` : words;
}
