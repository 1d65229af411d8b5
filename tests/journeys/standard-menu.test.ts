import { expect, test, until } from "./harness/index.ts";
import { choose } from "./support/menus.ts";

test("the application's menu tells about it, hides, shows and quits", async ({ app, page, desktop }) => {
  const window = await page.window();
  await choose(desktop, page, "Тевло", 1);
  expect(await (await desktop.dialogs.current()).title()).toBe("О Тевло");
  await desktop.dialogs.accept();

  const other = (await desktop.neighbours.openTextField()).window;
  await choose(desktop, page, "Тевло", 4);
  await other.waitForGone();
  await choose(desktop, page, "Тевло", 5);
  await until("the other program to come back", () => other.isVisible());
  expect(await desktop.windowTitles()).toHaveLength(2);

  await choose(desktop, page, "Тевло", 3);
  await window.waitForGone();
  expect(await other.isVisible()).toBe(true);
  await app.launchAgain();
  await until("the window to come back", () => window.isFocused());

  await choose(desktop, page, "Тевло", 6);
  expect(await app.process.exited()).toBe(0);
  expect(app.log).not.toMatch(/CRITICAL/);
});

test("the menus edit the focused field", async ({ page, desktop }) => {
  const field = page.bySelector("textarea");
  await field.type("слово");
  const edit = (entry: number) => choose(desktop, page, "Правка", entry);
  const [undo, redo, cut, copy, paste, selectAll] = [1, 2, 3, 4, 5, 6];

  await edit(selectAll);
  await edit(copy);
  await expect.poll(() => desktop.clipboard.read()).toBe("слово");
  for (const [entry, text] of [
    [cut, ""],
    [paste, "слово"],
    [undo, ""],
    [redo, "слово"],
  ] as const) {
    await edit(entry);
    await expect.poll(() => field.value()).toBe(text);
  }
});

test("the menus enlarge, minimise and close the window", async ({ page, desktop }) => {
  const window = await page.window();
  const state = () => window.property("_NET_WM_STATE");
  const { width } = await window.geometry();

  for (const [menu, name] of [
    ["Вид", "FULLSCREEN"],
    ["Окно", "MAXIMIZED"],
  ] as const) {
    await choose(desktop, page, menu, 2);
    await expect.poll(state).toContain(name);
    await expect.poll(async () => (await window.geometry()).width).toBeGreaterThan(width);
    await choose(desktop, page, menu, 2);
    await expect.poll(() => window.geometry()).toMatchObject({ width });
  }

  await choose(desktop, page, "Окно", 1);
  await expect.poll(state).toContain("HIDDEN");
  await desktop.tray.click("Показать / скрыть Тевло");
  await until("the window to come back", () => window.isFocused());

  await choose(desktop, page, "Файл", 10);
  await window.waitForGone();
  await desktop.notifications.waitFor("Тевло работает в фоне");
});
