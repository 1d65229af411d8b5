const palette = (id: string, name: string, ...[bg, surface, text, muted, accent, accentText]: string[]) => ({
  id,
  name,
  colors: { bg, surface, text, muted, accent, accentText },
});

export const SITE_PALETTES = [
  palette("light", "Светлая", "#FFFFFF", "#F4F4F2", "#141414", "#6B6B66", "#2563EB", "#FFFFFF"),
  palette("warm", "Тёплая", "#FBF6EF", "#F1E7DA", "#2B211A", "#7A6A5C", "#C2562D", "#FFFFFF"),
  palette("dark", "Тёмная", "#111111", "#1C1C1C", "#F2F2EE", "#A0A09A", "#D4F36B", "#111111"),
  palette("nature", "Природа", "#F5F8F3", "#E6EEE1", "#1D2A1C", "#5E6E5B", "#2F7D4A", "#FFFFFF"),
  palette("sea", "Море", "#F3F8FB", "#E1EEF5", "#0F2433", "#557083", "#0E7490", "#FFFFFF"),
  palette("beauty", "Нежная", "#FFF7F8", "#FBE8EC", "#33161D", "#86606A", "#D14D72", "#FFFFFF"),
  palette("lux", "Премиум", "#0F0F12", "#1A1A20", "#EEE8DC", "#A39E92", "#C9A45C", "#0F0F12"),
  palette("violet", "Яркая", "#FAF8FF", "#EFE9FF", "#1B1530", "#6B6385", "#7C3AED", "#FFFFFF"),
];

export const SYSTEM_FONT = "Системный";

export const SERIF_FONTS = ["PT Serif", "Lora", "Playfair Display"];

export const SITE_FONTS = [
  SYSTEM_FONT,
  "Inter",
  "Manrope",
  "Montserrat",
  "Rubik",
  "Nunito",
  "PT Sans",
  ...SERIF_FONTS,
  "Oswald",
  "Comfortaa",
];

export const COLOR_EDITORS = [
  ["accent", "Акцент, кнопки"],
  ["bg", "Фон"],
  ["surface", "Карточки"],
  ["text", "Текст"],
  ["muted", "Второстепенный текст"],
] as const;

export const THEME_VARS_PROMPT =
  "Переведи все цвета и шрифты сайта на CSS-переменные в :root в style.css: --c-bg, --c-surface, --c-text, --c-muted, --c-accent, --c-accent-text, --font-head, --font-body. Во всех правилах используй var(...), цветов напрямую не оставляй. Внешний вид сайта не меняй.";
