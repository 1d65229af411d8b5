import { expect, test, until } from "./harness/index.ts";

const QUICK_TITLE = "Тевло - быстрый вопрос";

/**
 * The commands whose answers and refusals no screen of the other journeys reaches, called as their pages call them.
 * What they refuse comes back to the page as the command's own words.
 */
const REFUSALS: [command: string, args: Record<string, unknown>, refusal: string][] = [
  ["open_chat_window", { chatId: "../settings" }, "неверный чат"],
  ["open_site_preview", { id: "s", url: "https://elsewhere.test/", title: "Сайт" }, "Этот адрес нельзя открыть в окне"],
  ["shortcut_set", { kind: "launch" }, "Неизвестное действие"],
  ["shortcut_set", { kind: "dictate", accel: "Alt+Space" }, "Это сочетание уже занято другим действием Тевло"],
];

test("what a page asks wrongly is refused in the command's own words", async ({ page }) => {
  await page.bySelector("nav.rail").waitFor();
  for (const [command, args, refusal] of REFUSALS) {
    await expect(page.invoke(command, args), command).rejects.toThrow(refusal);
  }
  expect(await page.invoke("shortcuts_get")).toMatchObject({ dictate: { accel: "Alt+Shift+D" } });
});

test("the floating pages size and hide their windows, and bring the main one forward", async ({
  app,
  page,
  desktop,
}) => {
  await page.bySelector("nav.rail").waitFor();
  app.foreseeWarnings(/^\[ui\] \[journey\] со страницы$/);
  expect(await page.invoke("log_line", { line: "[journey] со страницы" })).toBeNull();
  await until("the line in the log", () => app.log.includes("[ui] [journey] со страницы\n"));

  const quick = await app.page("quick");
  await quick.invoke("plugin:window|show");
  const window = await desktop.window(QUICK_TITLE);
  for (const [height, kept] of [
    [1000, 640],
    [50, 120],
    [300, 300],
  ]) {
    expect(await quick.invoke("quick_resize", { height })).toBeNull();
    await expect.poll(async () => (await window.geometry()).height).toBe(kept);
  }
  expect(await quick.invoke("open_in_main", { chatId: null })).toBeNull();
  await window.waitForGone();
  await until("the main window to take the focus", async () => (await page.window()).isFocused());

  const dictate = await app.page("dictate");
  await dictate.invoke("plugin:window|show");
  const pill = await desktop.window("Тевло - диктовка");
  expect(await dictate.invoke("dictate_hide")).toBeNull();
  await pill.waitForGone();
});

test("a folder picked for a project opens to the pages, and none when the dialog is cancelled", async ({
  page,
  desktop,
}) => {
  await page.bySelector("nav.rail").waitFor();
  // Only the folders that the user chose are open to the pages.
  const cancelled = page.invoke("project_folder_pick");
  await desktop.dialogs.cancel();
  expect(await cancelled).toBeNull();

  const folder = desktop.path("Проект");
  desktop.writeFile("Проект/main.py", "print(1)");
  await expect(page.invoke("plugin:fs|read_dir", { path: folder })).rejects.toThrow();
  const picked = page.invoke("project_folder_pick");
  await desktop.dialogs.choose(folder);
  expect(await picked).toBe(folder);
  expect(await page.invoke("plugin:fs|read_dir", { path: folder })).toMatchObject([{ name: "main.py" }]);
});
