import { isApp } from "@/shared/env";
import { emit } from "@/shared/events";
import { dialog, system } from "@/shared/native";

export async function confirmDialog(
  text: string,
  { danger = false, ok = "Да" }: { danger?: boolean; ok?: string } = {},
): Promise<boolean> {
  if (!isApp) return window.confirm(text);
  return dialog.message({ title: "Тевло", text, kind: danger ? "warning" : "info", ok, cancel: "Отмена" });
}

/** "-" is a separator. */
export type MenuItem<Id extends string = string> = "-" | { id: Id; text: string; danger?: boolean };

/** What a page in a browser needs to draw a context menu itself. */
export interface MenuRequest {
  items: readonly MenuItem[];
  onPick: (id: string) => void;
  at?: { x: number; y: number };
}

declare module "@/shared/events" {
  interface WindowEvents {
    "fake-menu": MenuRequest;
  }
}

/** The native menu opens at the pointer; only the one drawn in a browser needs `at`. */
export async function popupMenu<Id extends string>(
  items: readonly MenuItem<Id>[],
  onPick: (id: Id) => void,
  at?: MenuRequest["at"],
): Promise<void> {
  const pick = (id: string | null) => {
    for (const item of items) if (item !== "-" && item.id === id) return onPick(item.id);
  };
  if (isApp) pick(await system.popupMenu(items));
  else emit("fake-menu", { items, onPick: pick, at });
}
