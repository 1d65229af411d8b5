import { chatsOf } from "../../standin/chat/index.ts";
import { listInLibrary } from "../../standin/library.ts";
import { expect, type Page, test, until } from "./harness/index.ts";
import { olderPictures } from "./support/library.ts";
import { previewOf, storeSite } from "./support/sites.ts";

/** The focused element by the name that the user hears: its label, else its title, else its text. */
function focused(page: Page): Promise<string> {
  return page.evaluate(() => {
    const element = document.activeElement as HTMLElement | null;
    if (!element || element === document.body) return "";
    return element.getAttribute("aria-label") ?? element.getAttribute("title") ?? element.innerText.trim();
  });
}

function holdsFocus(page: Page, selector: string): Promise<boolean> {
  return page.evaluate((css) => document.activeElement === document.querySelector(css), selector);
}

/** Puts the focus where a user would have tabbed to; the keys that follow are real. */
async function focusOn(page: Page, selector: string): Promise<void> {
  await page.bySelector(selector).waitFor();
  await page.evaluate((css) => document.querySelector<HTMLElement>(css)?.focus(), selector);
  await until(`the focus on ${selector}`, () => holdsFocus(page, selector));
}

const COMPOSER = "textarea[aria-label='Спросите что угодно']";

test("the palette holds Tab and Shift+Tab, and Escape hands the focus back", async ({ page }) => {
  const opener = "button[title='Найти чат · Ctrl+K']";
  // A new chat gives its composer the focus once it has been drawn; the user's Tab comes after that.
  await until("the composer's focus", () => holdsFocus(page, COMPOSER));
  await focusOn(page, opener);
  await page.press("Return");
  await expect.poll(() => focused(page)).toBe("Найти чат или спросить…");
  await page.press("Tab", "shift+Tab", "shift+Tab");
  expect(await focused(page)).toBe("Найти чат или спросить…");
  await page.press("Escape");
  await page.bySelector(".pal").waitForGone();
  expect(await holdsFocus(page, opener)).toBe(true);
});

/**
 * By section, with the key that opens it and the field that it focuses once loaded: what opens a popover there, the
 * key that opens it and what takes the focus in it.
 */
const POPOVERS = [
  {
    section: ["ctrl+1", "textarea[aria-label='Спросите что угодно']"],
    popovers: [
      [".model-btn", "Return", ".picker input"],
      ["button[title='Задать вопрос 2-3 моделям сразу']", "space", ".picker input"],
    ],
  },
  {
    section: ["ctrl+2", "textarea[aria-label='Промпт']"],
    popovers: [
      ["button[title='Одинаковый герой во всех картинках и роликах']", "Return", ".hero-menu"],
      ["button[title='Прошлые сессии этой студии']", "Return", ".st-sessions"],
    ],
  },
  {
    section: ["ctrl+5", ".main-code textarea"],
    popovers: [
      ["button[title='Прошлые проекты в «Коде»']", "Return", ".cs-history .popover"],
      [".main-code textarea", "ctrl+p", "input[aria-label='Имя файла']"],
    ],
  },
] as const;

test("a popover opened by a key takes the focus, and Escape gives it back", async ({ page }) => {
  for (const { section, popovers } of POPOVERS) {
    const [key, field] = section;
    await page.press(key);
    // The section focuses its field once it has loaded; a focus put elsewhere before that would be taken away.
    await until(`the focus on ${field}`, () => holdsFocus(page, field));
    for (const [opener, key, taker] of popovers) {
      await focusOn(page, opener);
      await page.press(key);
      await until(`the focus on ${taker}`, () => holdsFocus(page, taker));
      await page.press("Escape");
      await page.bySelector(taker).waitForGone();
      expect(await holdsFocus(page, opener), opener).toBe(true);
    }
  }
});

test("a chat's menu opens under it from either menu key, and renames it", async ({ app, standin, desktop }) => {
  chatsOf(standin.service).create(app.signIn().account, { title: "Кот" });
  const page = await app.launch();
  // A menu asked for by a key has nothing to do with the pointer.
  await desktop.mouse.move({ x: 1100, y: 700 });
  const row = await page.bySelector(".hist-row").box();
  for (const key of ["Menu", "shift+F10"]) {
    await focusOn(page, ".hist-row");
    await page.press(key);
    const menu = await desktop.dialogs.menu();
    const { x, y } = await menu.geometry();
    expect(Math.abs(x - row.x), key).toBeLessThanOrEqual(4);
    expect(Math.abs(y - row.y - row.height), key).toBeLessThanOrEqual(4);
    await desktop.keyboard.press("Escape");
    await menu.waitForGone();
    expect(await holdsFocus(page, ".hist-row"), key).toBe(true);
  }
  await page.press("shift+F10");
  await desktop.dialogs.pickFromMenu(2);
  await until("the title field", () => holdsFocus(page, "input[aria-label='Название чата']"));
  await page.press("ctrl+a", "c", "a", "t", "Return");
  await page.bySelector(".hist-row", "cat").waitFor();
});

test("the library's cards are walked by Tab, and a picture opened by a key keeps Tab and gives the focus back", async ({
  page,
  standin,
}) => {
  const pictures = olderPictures(standin.service, 2);
  listInLibrary(standin.service, () => pictures);
  await page.press("ctrl+7");
  await page.bySelector(".media-card").waitFor();
  const thumbnail = "button[aria-label='Открыть картинку: Кадр 1']";
  await focusOn(page, thumbnail);
  const walk: string[] = [];
  for (let step = 0; step < 4; step += 1) {
    await page.press("Tab");
    walk.push(await focused(page));
  }
  expect(walk).toEqual(["Сохранить как…", "Открыть задачу", "В новый запрос", "Открыть картинку: Кадр 2"]);

  await page.press("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "Return");
  await page.bySelector(".media-lightbox").waitFor();
  const inside = () => page.evaluate(() => Boolean(document.activeElement?.closest(".media-lightbox")));
  await until("the focus in the picture", inside);
  for (const key of ["Tab", "Tab", "Tab", "Tab", "Tab", "shift+Tab", "shift+Tab", "shift+Tab"]) {
    await page.press(key);
    expect(await inside(), key).toBe(true);
  }
  await page.press("Escape");
  await page.bySelector(".media-lightbox").waitForGone();
  expect(await holdsFocus(page, thumbnail)).toBe(true);
});

async function byPalette(page: Page, command: string): Promise<void> {
  await page.press("ctrl+k");
  await page.byLabel("Найти чат или спросить…").type(command);
  // The first row asks the words as a question; the command comes next.
  await page.press("Down");
  await page.bySelector("[role=option][aria-selected=true]", command).waitFor();
  await page.press("Return");
}

/**
 * By what opens a section, with the section that the rail then marks: what holds the focus once its screen is drawn,
 * the main area itself where the screen focuses nothing of its own, and the control of the screen that Tab goes to.
 */
const ARRIVALS = [
  [(page: Page) => page.press("ctrl+2"), "Студия", "textarea[aria-label='Промпт']", "Формат 1:1"],
  [(page: Page) => page.press("ctrl+3"), "Видео", "main", "Создать"],
  [(page: Page) => page.press("ctrl+4"), "Сайты", ".shx-new textarea", "Пустой проект"],
  [(page: Page) => page.press("ctrl+6"), "Герои", "main", "Создать героя"],
  [(page: Page) => byPalette(page, "Медиатека: всё созданное и загруженное"), "Медиатека", "main", "Обновить"],
  [(page: Page) => page.press("ctrl+8"), "Проекты", "main", "Проекты"],
  [(page: Page) => page.press("ctrl+1"), "Чат", COMPOSER, "Прикрепить фото, видео, аудио, PDF, документ или код"],
] as const;

test("a section opened from the keyboard has the focus, and the next Tab goes to a control of its screen", async ({
  page,
}) => {
  await until("the composer's focus", () => holdsFocus(page, COMPOSER));
  for (const [open, section, holder, next] of ARRIVALS) {
    await open(page);
    await page.bySelector(".rail [aria-current='page']", section).waitFor();
    await until(`the focus on ${holder} in ${section}`, () => holdsFocus(page, holder));
    await page.bySelector("main").byButton(next).waitFor();
    await page.press("Tab");
    const inScreen = await page.evaluate(() => document.activeElement?.parentElement?.closest("main") !== null);
    expect([await focused(page), inScreen], section).toEqual([next, true]);
  }
});

const SITE = '<body><a href="https://example.com/asked">Наружу</a> <input name="guest" placeholder="Имя"></body>';

test("the preview of a site opened from the keyboard follows the clicks and takes the keys given to it", async ({
  page,
  standin,
  desktop,
}) => {
  storeSite(standin, new Map([["index.html", SITE]]));
  const site = previewOf(page);
  await page.press("ctrl+4");
  await focusOn(page, ".shx-row-t");
  await page.press("Return");
  await site.byText("Наружу").click();
  await expect.poll(() => desktop.opened()).toEqual(["https://example.com/asked"]);
  await site.bySelector("[name=guest]").click();
  await page.press("k", "o", "t");
  await expect.poll(() => site.bySelector("[name=guest]").value()).toBe("kot");
});
