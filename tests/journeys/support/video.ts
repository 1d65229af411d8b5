import { existsSync, readFileSync } from "node:fs";
import { expect, type Locator, type Page } from "../harness/index.ts";

export async function openTab(page: Page, tab: string) {
  await page.bySelector(".rail").byButton("Видео").click();
  await page.bySelector(".vh-tabs").byButton(tab).click();
}

/** Presses a save button, answers the dialog, and gives what was written. */
export async function saved({ desktop }: Page, button: Locator, name: string): Promise<Buffer> {
  const path = desktop.path(name);
  await button.click();
  await desktop.dialogs.choose(path);
  await expect.poll(() => existsSync(path)).toBe(true);
  return readFileSync(path);
}
