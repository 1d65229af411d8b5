import { pluralRu } from "@/shared/text";
import { findBuiltinAssistant } from "../prompts";
import { type ChatSetup, userAssistantOf } from "../session/state";

export const AGENT_PLACEHOLDER = "Поручите задачу в браузере: найти, сравнить, заполнить форму…";

export function placeholderFor({ seed, code }: ChatSetup, comparedCount: number, isFirstQuestion: boolean): string {
  if (code) {
    return isFirstQuestion
      ? "Опишите задачу: что сделать, на каком языке, как запускать"
      : "Что поправить или добавить?";
  }
  const builtIn = findBuiltinAssistant(seed.assistant);
  if (builtIn) return `Ассистент «${builtIn.name}»: замените [скобки] своими данными`;
  const own = userAssistantOf(seed);
  if (own) return `Вопрос ассистенту «${own.name}»`;
  if (comparedCount > 0)
    return `Вопрос уйдёт ${comparedCount} ${pluralRu(comparedCount, "модели", "моделям", "моделям")} сразу`;
  return isFirstQuestion ? "Спросите что угодно" : "Ответить…";
}
