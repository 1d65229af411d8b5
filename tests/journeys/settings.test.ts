import { readFileSync } from "node:fs";
import config from "#config/app.json" with { type: "json" };
import { expect, type Page, test } from "./harness/index.ts";
import { openSettings } from "./support/settings.ts";

const shortcutRow = (page: Page, title: string) => page.bySelector(".sc-row", title);

const shortcutLabels = (page: Page) => page.bySelector(".sc-key > *").texts();

async function record(page: Page, title: string, keys: string): Promise<void> {
  await shortcutRow(page, title).bySelector(".sc-key").click();
  await page.bySelector(".sc-key.rec").waitFor();
  // Commands are answered in order, so after this one the pause is in force.
  await page.invoke("shortcuts_get");
  await page.press(keys);
}

test("memory, theme, shortcuts and launch at login hold after a restart", async ({ app, page, desktop, standin }) => {
  await (await page.window()).focus();
  const settings = await openSettings(page);
  await settings.byText(/^Тариф «Стандарт» до \d+ /).waitFor();
  await settings.bySelector(".quota li", "Быстрые модели").byText("480 из 500 сегодня").waitFor();
  await expect.poll(() => settings.byLabel("Ваша ссылка-приглашение").value()).toMatch(/^https:.+\/r\/\w{8}$/);
  await settings.byButton("Копировать").click();
  await page.byText("Ссылка скопирована").waitFor();
  await settings.byButton("Поделиться").click();
  await expect.poll(() => desktop.opened()[0]).toContain(`${config.telegram}/share/url?url=https%3A`);
  await settings.byButton("Команда").click();
  expect((await standin.waitFor("POST /api/auth/handoff")).json).toEqual({ next: "/account/team" });

  await settings.byButton("Память").click();
  await settings.bySelector("textarea:enabled").type("Я маркетолог");
  await settings.byButton("Сохранить").click();
  await page.byText("Память сохранена").waitFor();

  await settings.byButton("Приложение").click();
  await settings.byButton("Тёмное").click();
  await settings.bySelector(".switch").click();
  await record(page, "Диктовка", "alt+shift+space");
  await settings.byText("Это сочетание уже занято другим действием Тевло").waitFor();
  // The menu would quit on these keys.
  await record(page, "Диктовка", "ctrl+q");
  await shortcutRow(page, "Диктовка").byText("Ctrl+Q").waitFor();
  await shortcutRow(page, "Диктовка").byButton("По умолчанию").click();
  await record(page, "Быстрый вопрос", "ctrl+alt+k");
  await shortcutRow(page, "Спросить про экран").byButton("Выключить").click();
  const chosen = ["Ctrl+Alt+K", "Выключено", "Alt+Shift+D"];
  await expect.poll(() => shortcutLabels(page)).toEqual(chosen);
  await expect.poll(() => desktop.tray.labels()).toContain("Быстрый вопрос (Ctrl+Alt+K)");

  await app.restart();
  await openSettings(page, "Память");
  await expect.poll(() => settings.bySelector("textarea").value()).toBe("Я маркетолог");
  await settings.byButton("Приложение").click();
  await expect.poll(() => shortcutLabels(page)).toEqual(chosen);
  await settings.bySelector(".switch.on").waitFor();
  const [switchColour, accent] = await settings.bySelector(".switch.on").evaluate((element) => {
    const probe = document.body.appendChild(document.createElement("i"));
    probe.style.color = "var(--accent)";
    const colours = [getComputedStyle(element).backgroundColor, getComputedStyle(probe).color];
    probe.remove();
    return colours;
  });
  expect(switchColour).toBe(accent);
  // In the tray, without the window.
  expect(readFileSync(desktop.path(".config/autostart", `${config.identifier}.desktop`), "utf8")).toMatch(
    /^Exec=.* --hidden$/m,
  );
  expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe("dark");

  await desktop.neighbours.openTextField();
  await desktop.keyboard.press("ctrl+alt+k");
  await desktop.window(`${config.name} - быстрый вопрос`);

  await settings.byButton("Аккаунт и тариф").click();
  await settings.byButton("Выйти из аккаунта").click();
  await page.byButton("Попробовать без входа").waitFor();
  expect(standin.received("POST /api/auth/logout")).toHaveLength(1);
});
