import { isApp } from "@/shared/env";
import { invoke, system } from "@/shared/native";
import type { AppAction } from "./events";

/** Shows a system notification. A click on it brings up the main window and runs `onClick` there. */
export async function notify(title: string, body: string, onClick?: AppAction): Promise<void> {
  if (!isApp) {
    if ("Notification" in window && Notification.permission === "granted") new Notification(title, { body });
    return;
  }
  try {
    await invoke("notify_open", { title, body, action: onClick?.action ?? null, arg: onClick?.arg ?? null });
  } catch {
    const permitted = (await system.isNotificationPermitted()) || (await system.requestNotificationPermission());
    if (permitted) await system.sendNotification(title, body);
  }
}
