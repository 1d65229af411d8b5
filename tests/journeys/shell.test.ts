import config from "#config/app.json" with { type: "json" };
import { expect, type Page, test, until } from "./harness/index.ts";
import { composerOf } from "./support/chat.ts";

const HINT = "Тевло работает в фоне";

/** Events reach a page in order with replies, so after one round trip all earlier ones are in. */
function settle(page: Page): Promise<unknown> {
  return page.invoke("quick_shortcut_label");
}

test("the main window hides, comes back and remembers its place", async ({ app, desktop }) => {
  const page = await app.launch();
  const window = await page.window();
  await expect.poll(() => page.evaluate(() => [innerWidth, innerHeight])).toEqual([1280, 840]);

  await window.resize(900, 600);
  await window.move(140, 90);
  await expect.poll(() => window.geometry()).toMatchObject({ width: 900 });
  const placed = await window.geometry();

  await window.close();
  await window.waitForGone();
  await desktop.notifications.waitFor(HINT);
  expect(await app.launchAgain()).toBe(0);
  await until("the window to come back", () => window.isFocused());

  await window.close();
  await window.waitForGone();
  await desktop.tray.click("Показать / скрыть Тевло");
  await until("the window to come back", () => window.isFocused());
  await expect.poll(() => window.geometry()).toEqual(placed);
  expect(await app.quit()).toBe(0);

  const restored = await (await app.launch()).window();
  await expect.poll(() => restored.geometry()).toEqual(placed);
  expect(desktop.notifications.all()).toMatchObject([{ title: HINT }]);

  await settle(await app.restart("--hidden"));
  expect((await desktop.windowTitles()).join()).not.toContain("Тевло");
});

test("a start that fails says why in one line, and in a dialog where there is a display, and leaves", async ({
  app,
  desktop,
}) => {
  const notAFolder = desktop.writeFile("not-a-folder", "");
  const failed = `не удалось запустить ${config.name}`;
  for (const [environment, reason] of [
    [{ DISPLAY: "" }, "нет графического сеанса X11 (проверьте переменную DISPLAY)"],
    [{ XDG_DATA_HOME: notAFolder }, `${notAFolder}/${config.identifier}: Not a directory`],
  ] as const) {
    const run = desktop.session.start(app.executable, [], { ...app.env, ...environment });
    if (environment.DISPLAY !== "") {
      expect(await (await desktop.dialogs.current()).title()).toBe(failed);
      await desktop.dialogs.accept();
    }
    expect(await run.exited()).toBe(1);
    expect(run.stderr).toBe(`${failed}: ${reason}\n`);
  }
});

test("activation from the launcher shows the main window only when no window is in sight", async ({ app, desktop }) => {
  app.signIn();
  const page = await app.launch("--hidden");
  const path = `/${config.identifier.replaceAll(".", "/")}`;
  const call = ["--session", "--dest", config.identifier, "--object-path", path, "--method"];
  const activate = () => desktop.session.run("gdbus", "call", ...call, "org.freedesktop.Application.Activate", "{}");

  await (await app.page("quick")).invoke("plugin:window|show");
  await activate();
  await settle(page);
  expect(await desktop.windowTitles()).toEqual([`${config.name} - быстрый вопрос`]);

  await page.invoke("quick_hide");
  await activate();
  await until("the window to come back", async () => (await page.window()).isFocused());
});

test("a sign-in link reaches the page once", async ({ app }) => {
  // Signed in, so that no sign-in screen takes the link first.
  app.signIn();
  const page = await app.launch("qorn://auth?code=first");
  expect(await page.invoke("auth_callback_take")).toBe("qorn://auth?code=first");
  expect(await page.invoke("auth_callback_take")).toBeNull();

  const links = await page.listen("auth-callback");
  expect(await app.launchAgain("qorn://auth?code=second")).toBe(0);
  await expect.poll(links).not.toEqual([]);
  await settle(page);
  expect(await links()).toEqual(["qorn://auth?code=second"]);
});

test("a notification and a menu key each send one action", async ({ app, page, desktop }) => {
  const actions = await page.listen("app-action");
  const window = await page.window();

  // The page reports its own count once its workspace is up, which would undo a count sent before.
  await composerOf(page).waitFor();
  await page.invoke("set_work_progress", { count: 3 });
  await expect.poll(() => desktop.badge()).toBe(3);
  await page.invoke("notify_open", {
    title: "Видео готово",
    body: "Откройте медиатеку",
    action: "go-7",
  });
  await window.close();
  await window.waitForGone();
  await desktop.notifications.click("Видео готово");
  await until("the window to come back", () => window.isVisible());

  // The main page acts on such a key itself, so the menu must keep quiet. A chat window leaves it to the menu.
  await page.press("ctrl+2");
  await page.invoke("open_chat_window", { chatId: "abc" });
  await (await app.page("chat-abc")).press("ctrl+n");
  await until("the main window to come forward", () => window.isFocused());
  await settle(page);
  expect(await actions()).toEqual([
    { action: "go-7", arg: null },
    { action: "new-chat", arg: null },
  ]);
});

test("the quick shortcut falls back when another program holds it", async ({ app, desktop }) => {
  await desktop.neighbours.grabKeys("<Alt>space");
  app.foreseeWarnings(/^\[shortcut\] quick Alt\+Space: Сочетание занято/);
  await app.launch();

  expect(app.log).toContain(
    "[shortcut] quick Alt+Space: Сочетание занято системой или другой программой - выберите другое\n" +
      "[shortcut] quick: CommandOrControl+Shift+Space\n",
  );
  expect(await desktop.tray.labels()).toContain("Быстрый вопрос (Ctrl+Shift+Пробел)");

  await desktop.keyboard.press("ctrl+shift+space");
  const quick = await desktop.window("Тевло - быстрый вопрос");
  await until("the quick window to take the focus", () => quick.isFocused());
});

test("disabled controls keep ink that reads, in both themes", async ({ page }) => {
  // The cascade decides it, so it is read from the page's own sheets.
  const ratios = await page.evaluate(() => {
    // A mixed colour reads "color(srgb 0.8 0.9 0.4)", in parts of one; any other "rgb(204, 230, 102)".
    const channels = (colour: string) =>
      (colour.match(/[\d.]+/g) ?? []).map((part) => Number(part) * (colour.startsWith("color(") ? 255 : 1));
    const luminance = (colour: string) => {
      const [r = 0, g = 0, b = 0] = channels(colour).map((value) => {
        const c = value / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const contrast = (one: string, other: string) => {
      const [a, b] = [luminance(one), luminance(other)].sort((x, y) => y - x);
      return ((a ?? 0) + 0.05) / ((b ?? 0) + 0.05);
    };
    const host = document.createElement("div");
    host.style.background = "var(--bg)";
    host.innerHTML = ["btn primary", "btn", "btn lime", "btn ghost", "chip"]
      .map((kind) => `<button type="button" class="${kind}" disabled>Сравнить</button>`)
      .join("");
    document.body.append(host);
    const found: Record<string, number> = {};
    for (const theme of ["light", "dark"]) {
      document.documentElement.dataset.theme = theme;
      // Buttons ease into the colours of a theme.
      for (const animation of document.getAnimations())
        if (animation.effect?.getComputedTiming().endTime !== Infinity) animation.finish();
      for (const button of host.querySelectorAll("button")) {
        const style = getComputedStyle(button);
        const fill = style.backgroundColor.endsWith(", 0)")
          ? getComputedStyle(host).backgroundColor
          : style.backgroundColor;
        found[`${theme} ${button.className}`] = Math.round(contrast(style.color, fill) * 100) / 100;
      }
    }
    host.remove();
    return found;
  });
  expect(Object.entries(ratios).filter(([, ratio]) => ratio < 4.5)).toEqual([]);
});
