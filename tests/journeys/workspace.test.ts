import { expect, type Page, test } from "./harness/index.ts";
import { openSettings } from "./support/settings.ts";

const sectionShown = (page: Page, label: string) =>
  page.bySelector(`.rail [aria-current][aria-label="${label}"]`).waitFor();
const shownTheme = (page: Page) => page.evaluate(() => document.documentElement.dataset.theme);

test.for([
  ["us", "n"],
  ["ru", "т"],
] as const)(
  "a key that the menu holds too acts once in the %s layout",
  async ([layout, letterOnN], { page, desktop }) => {
    await page.byLabel("Разделы").waitFor();
    await desktop.session.run("setxkbmap", layout);
    const fromMenu = await page.listen("app-action");
    await page.evaluate(() => addEventListener("keydown", ({ key }) => sessionStorage.setItem("key", key)));
    // By key code, since the Russian layout has no Latin letters.
    const [ctrlK, ctrlN, ctrlBackslash] = ["ctrl+45", "ctrl+57", "ctrl+51"];

    const palette = page.bySelector("[role=dialog]");
    await page.press(ctrlK);
    await palette.waitFor();
    await page.press(ctrlK);
    await palette.waitForGone();
    await page.press(ctrlBackslash);
    await page.byLabel(/^Показать историю/).waitFor();
    await page.press("ctrl+8");
    await sectionShown(page, "Проекты");
    await page.press(ctrlN);
    await sectionShown(page, "Чат");

    expect(await page.bySelector(".hist, [role=dialog]").count()).toBe(0);
    expect(await page.evaluate(() => sessionStorage.getItem("key"))).toBe(letterOnN);
    expect(await fromMenu()).toEqual([]);
  },
);

test("a section reopens where it was left, also after a restart", async ({ page, app }) => {
  await page.byButton("Проекты").click();
  await page.bySelector("[role=tab]", "Заметки").click();
  await page.bySelector("[role=tab].on", "Заметки").waitFor();

  await app.restart();
  await page.byButton("Проекты").click();
  await page.bySelector("[role=tab].on", "Заметки").waitFor();
});

test.for(["gtk-application-prefer-dark-theme=1", "gtk-theme-name=Adwaita-dark"])(
  "the system theme follows a desktop with %s, also after light was forced",
  async (setting, { app, desktop }) => {
    desktop.writeFile(".config/gtk-3.0/settings.ini", `[Settings]\n${setting}\n`);
    app.signIn();
    const page = await app.launch();
    const engineIsDark = () => page.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches);
    await expect.poll(() => shownTheme(page)).toBe("dark");

    await page.evaluate(() => localStorage.setItem("theme", "light"));
    await page.reload();
    await expect.poll(engineIsDark).toBe(false);
    expect(await shownTheme(page)).toBe("light");

    // The page starts while the window is still forced light, and learns of the desktop only once it has let go.
    await page.evaluate(() => localStorage.setItem("theme", "system"));
    await page.reload();
    await expect.poll(() => shownTheme(page)).toBe("dark");
  },
);

/** From 0 for black to 1 for white. */
async function menuBarBrightness(page: Page): Promise<number> {
  const { desktop } = page;
  const window = await page.window();
  const { width, height } = await window.geometry();
  const barHeight = height - (await page.evaluate(() => innerHeight));
  const shot = desktop.path("../window.png");
  await desktop.session.run("maim", "--hidecursor", `--window=${window.id}`, shot);
  const crop = `${width}x${barHeight}+0+0`;
  return Number(
    await desktop.session.run("convert", shot, "-crop", crop, "-colorspace", "Gray", "-format", "%[fx:mean]", "info:"),
  );
}

test("the menu bar takes the chosen theme, also from a desktop theme that has no dark variant", async ({
  app,
  desktop,
}) => {
  desktop.writeFile(
    ".themes/Plain/gtk-3.0/gtk.css",
    '@import url("resource:///org/gtk/libgtk/theme/Adwaita/gtk-contained.css");\n',
  );
  desktop.writeFile(".config/gtk-3.0/settings.ini", "[Settings]\ngtk-theme-name=Plain\n");
  app.signIn();
  const page = await app.launch();
  const settings = await openSettings(page, "Приложение");
  for (const [choice, dark] of [
    ["Тёмное", true],
    ["Как в системе", false],
  ] as const) {
    await settings.byButton(choice).click();
    await expect.poll(() => shownTheme(page)).toBe(dark ? "dark" : "light");
    await expect.poll(async () => (await menuBarBrightness(page)) < 0.5).toBe(dark);
  }
});
