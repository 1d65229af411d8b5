import { chatsOf } from "../../standin/chat/index.ts";
import { type App, type Desktop, expect, type Locator, type Page, test, until } from "./harness/index.ts";
import { selectArea } from "./support/capture.ts";
import { openChat } from "./support/chat.ts";
import { choose, type MENUS } from "./support/menus.ts";

const QUICK_TITLE = "Тевло - быстрый вопрос";

const dialogSelector = (label: string) => `[role=dialog][aria-label="${label}"]`;
const dialog = (page: Page, label: string) => page.bySelector(dialogSelector(label));
const section = (page: Page, label: string) => page.bySelector(`.rail [aria-current][aria-label="${label}"]`);
const composer = (page: Page) => page.byLabel("Спросите что угодно");
/** An empty chat greets the user; the code workspace has a composer too, but no greeting. */
const greeting = (page: Page) => page.byText(/^(Доброй ночи|Доброе утро|Добрый день|Добрый вечер), /);
async function inNewChat(page: Page): Promise<void> {
  await section(page, "Чат").waitFor();
  await greeting(page).waitFor();
}

/** The quick window comes, and goes again when told. */
async function quickWindowComes(app: App, desktop: Desktop): Promise<void> {
  const window = await desktop.window(QUICK_TITLE);
  await until("the quick window to take the focus", () => window.isFocused());
  await (await app.page("quick")).invoke("quick_hide");
  await window.waitForGone();
}

/** The window picked goes to the quick window, which asks about it. */
async function screenIsAskedAbout(app: App, desktop: Desktop): Promise<void> {
  const cursor = await desktop.neighbours.watchCursor();
  await until("the capture tool to take the pointer", async () => cursor() === "cross");
  // The tool samples the pointer, and can miss a quick click.
  await desktop.mouse.drag({ x: 100, y: 100 }, { x: 110, y: 110 });
  const window = await desktop.window(QUICK_TITLE);
  const quick = await app.page("quick");
  await quick.byText("ekran.png").waitFor();
  await quick.invoke("quick_hide");
  await window.waitForGone();
}

/** A drawn area lands in the chat's composer. */
async function screenshotIsAttached(page: Page, desktop: Desktop): Promise<void> {
  await selectArea(desktop, { x: 100, y: 100 }, { x: 300, y: 200 });
  await page.bySelector(".composer .att", "snimok-").waitFor();
}

type Menu = (typeof MENUS)[number];
type Check = (page: Page, app: App, desktop: Desktop) => Promise<unknown>;
const showing =
  (find: (page: Page) => Locator): Check =>
  (page) =>
    find(page).waitFor();
/**
 * A dialog opens, and Escape closes it. It takes the focus and heeds Escape a moment after it shows: a key pressed
 * sooner, while the page is busy, goes to the field that had the focus.
 */
const opening =
  (label: string): Check =>
  async (page) => {
    await dialog(page, label).waitFor();
    await until(`the dialog "${label}" to take the focus`, () =>
      page.evaluate((selector) => Boolean(document.activeElement?.closest(selector)), dialogSelector(label)),
    );
    await page.press("Escape");
    await dialog(page, label).waitForGone();
  };

/** In the order of the rail, whose digits the entries of "Разделы" carry. */
const SECTION_ORDER = ["Чат", "Студия", "Видео", "Сайты", "Код", "Герои", "Медиатека", "Проекты", "Ещё"];

/** The sections as a new account first sees them, each by something only its screen shows. */
const SECTIONS: [label: string, shown: (page: Page) => Locator][] = [
  ["Студия", (page) => page.byText("Что нарисуем?")],
  ["Видео", (page) => page.byText("Какое видео снимем?")],
  ["Сайты", (page) => page.byText("Опишите бизнес - получите сайт")],
  ["Герои", (page) => page.byText("Пока ни одного героя")],
  ["Медиатека", (page) => page.byText("Всё, что вы создали и загрузили")],
  ["Проекты", (page) => page.byText("Пока нет проектов")],
  ["Ещё", (page) => page.byButton("Создать ассистента")],
  ["Чат", greeting],
];

/**
 * The application's own entries of the menu bar, in an order in which none finds what it shows already there. The
 * predefined entries are walked in the standard menu's journey.
 */
const ENTRIES: [menu: Menu, entry: number, name: string, check: Check][] = [
  ["Тевло", 2, "Настройки…", opening("Настройки")],
  ["Файл", 4, "Студия картинок и видео", showing((page) => page.byText("Что нарисуем?"))],
  ["Файл", 1, "Новый чат", inNewChat],
  ["Файл", 3, "Найти чат…", opening("Поиск и команды")],
  ["Файл", 8, "Голосовой режим", opening("Голосовой режим")],
  ["Файл", 6, "Быстрый вопрос", (_, app, desktop) => quickWindowComes(app, desktop)],
  ["Файл", 7, "Спросить про экран", (_, app, desktop) => screenIsAskedAbout(app, desktop)],
  ["Файл", 9, "Снимок экрана в чат", (page, _, desktop) => screenshotIsAttached(page, desktop)],
  ["Вид", 1, "Боковая панель", showing((page) => page.byLabel(/^Показать историю/))],
  ["Вид", 1, "Боковая панель", showing((page) => page.byLabel(/^Скрыть историю/))],
  ["Файл", 5, "Код", showing((page) => page.byText(/^Проект пуст/))],
  ...SECTIONS.map(([label, shown]): [Menu, number, string, Check] => [
    "Разделы",
    SECTION_ORDER.indexOf(label) + 1,
    label,
    async (page) => {
      await section(page, label).waitFor();
      await shown(page).waitFor();
    },
  ]),
  ["Разделы", 5, "Код", showing((page) => page.bySelector(".main-code"))],
];

/**
 * The code workspace maximises the window and the other screens give it back, a moment after they show. The next pick
 * reads where the menu bar is, so it waits for that.
 */
const windowSettles = (page: Page, name: string) =>
  until("the window to settle", async () => (await page.invoke("plugin:window|is_maximized")) === (name === "Код"));

test("every own entry of the menu bar does its job", async ({ app, page, desktop }) => {
  await composer(page).waitFor();
  for (const [menu, entry, name, check] of ENTRIES) {
    await choose(desktop, page, menu, entry);
    await check(page, app, desktop)
      .then(() => windowSettles(page, name))
      .catch((error: Error) => {
        throw new Error(`${menu} → ${name}: ${error.message}`);
      });
  }
  expect(app.log).not.toMatch(/\[crash|CRITICAL/);
});

test("the menu takes the open chat into a window of its own", async ({ app, page, standin, desktop }) => {
  const chat = chatsOf(standin.service).create(standin.user.account, { title: "Отпуск" });
  await composer(page).waitFor();
  await openChat(page, chat.id);
  await choose(desktop, page, "Файл", 2);
  await (await app.page(`chat-${chat.id}`)).byLabel("Спросите что угодно").waitFor();
});

/** The tray's entries that act in the main window, each clicked while that window is hidden. */
const TRAY: [label: string, check: Check][] = [
  ["Студия", showing((page) => page.byText("Что нарисуем?"))],
  ["Код", showing((page) => page.byText(/^Проект пуст/))],
  ["Настройки…", opening("Настройки")],
  ["Новый чат", inNewChat],
  ["Снимок экрана в чат", (page, _, desktop) => screenshotIsAttached(page, desktop)],
];

test("every entry of the tray does its job, also with the main window hidden", async ({ app, page, desktop }) => {
  const window = await page.window();
  await section(page, "Чат").waitFor();
  for (const [label, check] of TRAY) {
    await window.close();
    await window.waitForGone();
    await desktop.tray.click(label);
    await check(page, app, desktop);
    expect(await window.isVisible(), label).toBe(true);
  }

  await window.close();
  await window.waitForGone();
  // Once a click: the second hides what the first showed.
  await desktop.tray.click("Быстрый вопрос (");
  const quick = await desktop.window(QUICK_TITLE);
  await until("the quick window to take the focus", () => quick.isFocused());
  await desktop.tray.click("Быстрый вопрос (");
  await quick.waitForGone();
  await desktop.tray.click("Спросить про экран");
  await screenIsAskedAbout(app, desktop);
  expect(await window.isVisible()).toBe(false);
  await desktop.tray.click("Показать / скрыть Тевло");
  await until("the main window to come back", () => window.isFocused());
  // Behind another program's window it comes forward; in front, it hides.
  await desktop.neighbours.openTextField();
  await until("the other program to take the focus", async () => !(await window.isFocused()));
  await desktop.tray.click("Показать / скрыть Тевло");
  await until("the main window to come forward", () => window.isFocused());
  await desktop.tray.click("Показать / скрыть Тевло");
  await window.waitForGone();

  await desktop.tray.click("Выход");
  expect(await app.process.exited()).toBe(0);
  expect(app.log).not.toMatch(/\[crash|CRITICAL/);
});
