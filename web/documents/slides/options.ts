export const SLIDE_MODELS = ["claude-sonnet-5.5", "gpt-6.1", "gemini-4", "deepseek-v4.1"];

export const SLIDE_COUNT = { min: 4, max: 15 };

export const SLIDE_STYLES: [id: string, label: string][] = [
  ["business", "Деловой"],
  ["simple", "Простой"],
  ["sales", "Продающий"],
  ["study", "Учебный"],
];

export const SLIDE_THEMES = [
  { id: "light", label: "Светлая", background: "#F4F4F1", text: "#121212", accent: "#D4F36B" },
  { id: "dark", label: "Тёмная", background: "#141414", text: "#F2F2EE", accent: "#D4F36B" },
  { id: "lime", label: "Лаймовая", background: "#D4F36B", text: "#121212", accent: "#121212" },
];

export const SLIDE_LAYOUTS = new Map([
  ["title", "Титульный"],
  ["bullets", "Тезисы"],
  ["two", "Два столбца"],
  ["section", "Раздел"],
  ["quote", "Цитата"],
]);
