import type { Desktop } from "../harness/desktop.ts";
import type { Page } from "../harness/page.ts";
import { until } from "../harness/until.ts";
import { visibleWindows } from "../harness/windows.ts";

export const MENUS = ["Тевло", "Файл", "Правка", "Вид", "Разделы", "Окно"] as const;

/**
 * Picks an entry of the window's menu bar with real keys. Entries are counted from 1, without the separators. It waits
 * for the menu to close, so that the next pick cannot find this menu still on the screen and walk from where it is.
 */
export async function choose(desktop: Desktop, page: Page, menu: (typeof MENUS)[number], entry: number): Promise<void> {
  const window = await page.window();
  await window.focus();
  const { x, y } = await window.geometry();
  await desktop.mouse.click({ x: x + 20, y: y + 10 });
  await desktop.dialogs.menu();
  const steps = (key: string, count: number): string[] => Array(count).fill(key);
  await desktop.keyboard.press(
    ...steps("Right", MENUS.indexOf(menu)),
    "Down",
    "Home",
    ...steps("Down", entry - 1),
    "Return",
  );
  await until("the menu to close", async () => {
    const types = await Promise.all(
      (await visibleWindows(desktop.session)).map((shown) => shown.type().catch(() => "gone")),
    );
    return !types.includes("POPUP_MENU");
  });
}
