// The window that shows this page. An element with `data-drag-region` moves it when dragged.
import { invoke } from "./core";
import { listen } from "./events";

export type DragDropEvent = { type: "enter" | "over" | "leave" } | { type: "drop"; paths: string[] };

export const show = () => invoke("plugin:window|show");
export const close = () => invoke("plugin:window|close");
export const minimize = () => invoke("plugin:window|minimize");
export const maximize = () => invoke("plugin:window|maximize");
export const unmaximize = () => invoke("plugin:window|unmaximize");
export const toggleMaximize = () => invoke("plugin:window|toggle_maximize");
export const isMaximized = () => invoke<boolean>("plugin:window|is_maximized");
export const isFullscreen = () => invoke<boolean>("plugin:window|is_fullscreen");
export const setTitle = (title: string) => invoke("plugin:window|set_title", { title });

/** Null follows the desktop. */
export const setTheme = (theme: "light" | "dark" | null) => invoke("plugin:window|set_theme", { theme });

export const onResized = (listener: () => void) => listen("window-resized", listener);

/** The page may read the paths of a drop. */
export const onDragDrop = (listener: (event: DragDropEvent) => void) => listen("window-drag-drop", listener);
