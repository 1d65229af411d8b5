// The benchmarks use these too, so nothing here may load the test runner.
import type { Page } from "../harness/page.ts";

export const editorOf = (page: Page) => page.bySelector(".cm-content");

export async function openCodePage(page: Page): Promise<void> {
  await page.bySelector("nav.rail").byButton("Код").click();
  await page.byText(/^Проект пуст/).waitFor();
}

export async function openFile(page: Page, path: string): Promise<void> {
  await page.bySelector(`.ide-side .ide-file[title="${path}"]`).click();
  await page.bySelector(`.ide-tab.on [title="${path}"]`).waitFor();
}
