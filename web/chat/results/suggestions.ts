import { resultsOf } from "./detect";
import { parseFences, proseLines } from "./fences";
import { PLAIN_TAGS } from "./languages";
import { isTableLine } from "./tables";
import { countLines } from "./text";

const PROMPTS = {
  Короче: "Сократи ответ: оставь главное, примерно в 2-3 раза короче.",
  Подробнее: "Расскажи подробнее.",
  Таблицей: "Оформи это таблицей.",
  "Простыми словами": "Объясни то же самое простыми словами.",
  "Приведи пример": "Приведи конкретный пример.",
  "Переведи на английский": "Переведи свой последний ответ на английский.",
  "Переведи на русский": "Переведи свой последний ответ на русский.",
  "Добавь тесты": "Добавь тесты к этому коду.",
  Объясни: "Объясни, как работает этот код, по шагам.",
  "Найди ошибки": "Проверь этот код: найди ошибки и слабые места и исправь их.",
  "Под телефон": "Сделай страницу удобной на телефоне.",
  "Тёмная тема": "Добавь странице тёмную тему.",
  "Сделай выводы": "Сделай выводы по этой таблице.",
  Отсортируй: "Отсортируй таблицу по самому важному столбцу.",
};

type Label = keyof typeof PROMPTS;

const TO_RUSSIAN = "Переведи на русский";
const LIST_LINE = /^\s*(?:[-*•]|\d+[.)]) +\S/;
const LONG_ANSWER = 1200;

function translationFor(prose: string): Label {
  const latin = prose.match(/[a-z]/gi)?.length ?? 0;
  const cyrillic = prose.match(/[а-яё]/gi)?.length ?? 0;
  return latin > 40 && latin > 2 * cyrillic ? TO_RUSSIAN : "Переведи на английский";
}

function labelsFor(text: string, translation: Label): [Label, Label, Label] {
  const lines = text.split("\n");
  const hasCode = parseFences(text).some(
    ({ lang, content }) => !PLAIN_TAGS.has(lang.toLowerCase()) && countLines(content) >= 4,
  );
  if (resultsOf(text).some(({ kind }) => kind === "html")) return ["Под телефон", "Тёмная тема", "Объясни"];
  if (hasCode) return ["Добавь тесты", "Объясни", "Найди ошибки"];
  if (lines.some(isTableLine)) return ["Сделай выводы", "Отсортируй", translation];
  if (lines.filter((line) => LIST_LINE.test(line)).length >= 3) return ["Таблицей", "Подробнее", "Короче"];
  if (text.length > LONG_ANSWER) return ["Короче", "Простыми словами", translation];
  return ["Подробнее", "Приведи пример", translation];
}

/** Three things that a reader is likely to ask for after this answer. */
export function followUpSuggestions(answer: string): { label: string; prompt: string }[] {
  const text = answer.trim();
  if (!text) return [];
  const translation = translationFor(proseLines(text, parseFences(text)).join("\n"));
  const labels = labelsFor(text, translation);
  if (translation === TO_RUSSIAN) labels[2] = TO_RUSSIAN;
  return labels.map((label) => ({ label, prompt: PROMPTS[label] }));
}
