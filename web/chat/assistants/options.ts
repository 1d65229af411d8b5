export const LIMITS = { name: 60, description: 300, instructions: 12_000, starter: 200, starters: 4, files: 20 };

export const CATEGORIES = [
  ["work", "Работа и бизнес"],
  ["marketing", "Маркетинг и SMM"],
  ["sales", "Продажи и маркетплейсы"],
  ["texts", "Тексты и редактура"],
  ["study", "Учёба"],
  ["code", "Программирование"],
  ["law", "Право и документы"],
  ["health", "Здоровье и спорт"],
  ["life", "Быт и хобби"],
  ["fun", "Развлечения"],
  ["other", "Другое"],
] as const;

export const categoryLabel = (key?: string | null) => CATEGORIES.find(([known]) => known === key)?.[1];

export const AVATAR_COLORS = [
  "#D4F36B",
  "#B9C3FF",
  "#FFC27A",
  "#FF9A9A",
  "#9FD8FF",
  "#8FE3CF",
  "#E3B5FF",
  "#E2E2DC",
] as const;
