import type { Locator, Page } from "../harness/index.ts";

export async function openSettings(page: Page, tab = "Аккаунт и тариф"): Promise<Locator> {
  await page.bySelector(".rail-acc").click();
  const dialog = page.bySelector(".modal.settings");
  await dialog.byButton(tab).click();
  return dialog;
}
