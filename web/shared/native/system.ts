import { invoke } from "./core";

export type MenuEntry = "-" | { id: string; text: string };

/** Shows a context menu at a point of the page, or else at the pointer; resolves with the chosen id, or null. */
export const popupMenu = (items: readonly MenuEntry[], at?: { x: number; y: number }) =>
  invoke<string | null>("plugin:menu|popup", { items, at });

export const openUrl = (url: string) => invoke("plugin:opener|open_url", { url });
export const openPath = (path: string) => invoke("plugin:opener|open_path", { path });

export const isNotificationPermitted = () => invoke<boolean>("plugin:notification|is_permission_granted");
export const requestNotificationPermission = () => invoke<boolean>("plugin:notification|request_permission");
export const sendNotification = (title: string, body: string) => invoke("plugin:notification|notify", { title, body });

export const isAutostartEnabled = () => invoke<boolean>("plugin:autostart|is_enabled");
export const setAutostart = (on: boolean) => invoke(on ? "plugin:autostart|enable" : "plugin:autostart|disable");

export const version = () => invoke<string>("plugin:app|version");
