export const SUBTITLE_STYLES = ["classic", "box", "lime", "big", "karaoke", "cinema", "minimal", "neon"] as const;

export type SubtitleStyle = (typeof SUBTITLE_STYLES)[number];

export const SUBTITLE_STYLE_LABELS: Record<SubtitleStyle, string> = {
  classic: "Белые с обводкой",
  box: "На плашке",
  lime: "Лаймовое слово",
  big: "Крупные слова",
  karaoke: "Караоке",
  cinema: "Классика",
  minimal: "Минимал",
  neon: "Неон",
};

export const SUBTITLE_POSITIONS = [
  ["bottom", "Снизу"],
  ["center", "По центру"],
  ["top", "Сверху"],
] as const;

export type SubtitlePosition = (typeof SUBTITLE_POSITIONS)[number][0];
