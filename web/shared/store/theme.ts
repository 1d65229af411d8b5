import { setWindowTheme } from "@/shared/desktop";

export type Theme = "light" | "dark" | "system";

/** The local-storage key of the user's choice. */
export const THEME_KEY = "theme";

export function storedTheme(): Theme {
  const theme = localStorage.getItem(THEME_KEY);
  return theme === "light" || theme === "dark" ? theme : "system";
}

export function applyTheme(theme: Theme): void {
  const isDark = theme === "system" ? matchMedia("(prefers-color-scheme: dark)").matches : theme === "dark";
  document.documentElement.dataset.theme = isDark ? "dark" : "light";
  void setWindowTheme(theme === "system" ? null : theme);
}
