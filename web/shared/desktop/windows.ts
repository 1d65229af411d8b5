import { isApp } from "@/shared/env";
import { currentWindow, invoke, type Unlisten } from "@/shared/native";
import { bestEffort } from "./bestEffort";

/** The chat that this window was opened for; null in every other window. */
export const windowChatId = () => new URLSearchParams(location.search).get("chat");

export async function openChatWindow(chatId: string, title?: string | null): Promise<void> {
  if (isApp) await invoke("open_chat_window", { chatId, title: title ?? null });
  else window.open(`${location.pathname}?chat=${encodeURIComponent(chatId)}`, "_blank");
}

/** Fails in a browser. */
export const openSitePreview = (id: string, url: string, title: string) =>
  invoke("open_site_preview", { id, url, title });

export const showOwnWindow = () => bestEffort(currentWindow.show);

export async function setWindowTitle(title: string): Promise<void> {
  document.title = title;
  await bestEffort(() => currentWindow.setTitle(title));
}

/** The look of the window's frame, menus and dialogs. Null follows the desktop. */
export const setWindowTheme = (theme: "light" | "dark" | null) => bestEffort(() => currentWindow.setTheme(theme));

export async function windowControl(operation: "min" | "max" | "close"): Promise<void> {
  const { minimize, toggleMaximize, close } = currentWindow;
  if (isApp) await { min: minimize, max: toggleMaximize, close }[operation]();
}

/** Reports the state now and after every resize. */
export async function onMaximizedChange(listener: (maximized: boolean) => void): Promise<Unlisten> {
  if (!isApp) return () => {};
  const report = () => bestEffort(() => currentWindow.isMaximized().then(listener));
  void report();
  return currentWindow.onResized(report);
}
