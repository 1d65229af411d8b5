import { isApp, isMac } from "@/shared/env";
import { invoke } from "@/shared/native";
import { bestEffort } from "./bestEffort";

export const SHORTCUT_TITLES = { quick: "Быстрый вопрос", screen: "Спросить про экран", dictate: "Диктовка (держать)" };

export type ShortcutKind = keyof typeof SHORTCUT_TITLES;

/**
 * `label` and `default` are for display; `label` is empty while a shortcut is switched off. `active` is false while the
 * system or another program holds the keys, which are tried again when the editor lets them go.
 */
export type ShortcutTable = Record<ShortcutKind, { accel: string; label: string; default: string; active: boolean }>;

export const getShortcuts = async () => (isApp ? invoke<ShortcutTable>("shortcuts_get") : null);

/** Null restores the default; an empty accelerator switches the shortcut off. */
export const setShortcut = (kind: ShortcutKind, accel: string | null) =>
  invoke<ShortcutTable>("shortcut_set", { kind, accel });

/** Lets the page hear combinations that the global shortcuts would otherwise take. */
export const pauseShortcuts = (paused: boolean) => bestEffort(() => invoke("shortcuts_pause", { paused }));

export async function quickShortcutLabel(): Promise<string> {
  if (isApp) return invoke("quick_shortcut_label");
  return isMac ? "⌥ Пробел" : "Alt+Пробел";
}

const FUNCTION_KEY = /^F([1-9]|1\d|2[0-4])$/;

const KEYS_BY_CODE: Record<string, string> = {
  Space: "Space",
  Enter: "Enter",
  Tab: "Tab",
  Backquote: "`",
  Minus: "-",
  Equal: "=",
  BracketLeft: "[",
  BracketRight: "]",
  Backslash: "\\",
  Semicolon: ";",
  Quote: "'",
  Comma: ",",
  Period: ".",
  Slash: "/",
};

type KeyPress = Pick<KeyboardEvent, "code" | "metaKey" | "ctrlKey" | "altKey" | "shiftKey">;

/** Null for a press that cannot be a global shortcut. Keys are read by position, so the layout does not matter. */
export function accelFromKeyEvent({ code, metaKey, ctrlKey, altKey, shiftKey }: KeyPress): string | null {
  const modifiers = [
    metaKey && (isMac ? "Command" : "Super"),
    ctrlKey && "Control",
    altKey && "Alt",
    shiftKey && "Shift",
  ].filter(Boolean);
  if (FUNCTION_KEY.test(code)) return [...modifiers, code].join("+");
  const key = /^(?:Key|Digit)(\w)$/.exec(code)?.[1] ?? KEYS_BY_CODE[code];
  return key && modifiers.length > 0 ? [...modifiers, key].join("+") : null;
}
