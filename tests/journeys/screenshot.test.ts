import { readFileSync } from "node:fs";
import { expect, type Page, test, until } from "./harness/index.ts";

/** The tool samples the pointer and the keys, and can miss a quick gesture, so `act` repeats until it has ended. */
async function capture(page: Page, act: () => Promise<void>): Promise<string | null> {
  const main = await page.window();
  const isSelecting = () => page.desktop.session.run("xdotool", "search", "--class", "slop").then(Boolean, () => false);
  const answer = page.invoke<string | null>("screenshot_capture");
  await until("the selection to begin", isSelecting);
  expect(await main.isVisible()).toBe(false);
  await until("the selection to end", async () => {
    await act();
    return !(await isSelecting());
  });
  await expect.poll(() => main.isVisible()).toBe(true);
  return answer;
}

test("a capture gives a picture, or nothing when it is cancelled, and the window returns", async ({
  page,
  desktop,
}) => {
  const cancelled = await capture(page, async () => {
    await desktop.keyboard.down("Escape");
    await desktop.keyboard.up("Escape");
  });
  expect(cancelled).toBeNull();

  const path = await capture(page, () => desktop.mouse.drag({ x: 10, y: 10 }, { x: 110, y: 60 }));
  expect(readFileSync(path ?? "").toString("latin1", 1, 4)).toBe("PNG");
});

test("a missing capture tool is an error, and the window returns", async ({ app, desktop }) => {
  app.env.PATH = desktop.path("Documents");
  const page = await app.launch();
  await page.window();
  await expect(page.invoke("screenshot_capture")).rejects.toThrow("maim");
  await page.window();
});
