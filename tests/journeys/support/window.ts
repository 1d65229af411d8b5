import type { Page } from "../harness/page.ts";
import { until } from "../harness/until.ts";

/** Sets the size of the page in its window, whose menu bar lies above it. Without a height, the page keeps its own. */
export async function showAt(page: Page, width: number, height?: number): Promise<void> {
  const window = await page.window();
  const now = await page.evaluate(() => innerHeight);
  const wanted = { width, height: height ?? now };
  const bar = (await window.geometry()).height - now;
  await window.resize(wanted.width, wanted.height + bar);
  await until(`the page to be ${wanted.width} × ${wanted.height} px`, () =>
    page.evaluate(({ width, height }) => innerWidth === width && innerHeight === height, wanted),
  );
}
