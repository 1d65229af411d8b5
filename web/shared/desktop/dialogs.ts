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

interface Click {
  /** How many presses of a button; none for a key. */
  detail: number;
  clientX: number;
  clientY: number;
  currentTarget: EventTarget | null;
}

/** Where a click on the element asks for its menu: at the pointer, or under the element for a key, which has none. */
export function menuSpot({ detail, clientX, clientY, currentTarget }: Click): { x: number; y: number } {
  if (detail > 0 || !(currentTarget instanceof Element)) return { x: clientX, y: clientY };
  const { left, bottom } = currentTarget.getBoundingClientRect();
  return { x: left, y: bottom };
}

/** Opens at `at`, a point of the page, or else the native menu opens at the pointer. */
export async function popupMenu<Id extends string>(
  items: readonly MenuItem<Id>[],
  onPick: (id: Id) => void,
  at?: MenuRequest["at"],
): Promise<void> {
  const pick = (id: string | null) => {
    for (const item of items) if (item !== "-" && item.id === id) return onPick(item.id);
  };
  if (isApp) pick(await system.popupMenu(items, at));
  else emit("fake-menu", { items, onPick: pick, at });
}
