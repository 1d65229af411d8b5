import { chatsOf } from "../../standin/chat/index.ts";
import { expect, Key, type Locator, type Page, test } from "./harness/index.ts";
import { selectArea } from "./support/capture.ts";

const dialog = (label: string) => (page: Page) => page.bySelector(`[role=dialog][aria-label="${label}"]`);

/**
 * The palette's commands that show a screen, by title, with something only that screen shows. No screen shows what
 * the one before it shows, so a command that does nothing fails.
 */
const SCREENS: [title: string, shown: (page: Page) => Locator][] = [
  ["Студия: картинки", (page) => page.byText("Что нарисуем?")],
  ["Новый чат", (page) => page.byLabel("Спросите что угодно")],
  ["Студия: музыка", (page) => page.byText("Какую песню напишем?")],
  ["Студия: озвучка", (page) => page.byText("Что озвучим?")],
  ["Код: новый проект", (page) => page.byText(/^Проект пуст/)],
  ["Проекты", (page) => page.byText("Пока нет проектов")],
  ["Видео: студия, режиссёр, нарезка, дубляж", (page) => page.byText("Какое видео снимем?")],
  ["Видео: мои видео", (page) => page.byText("Здесь будут все ваши видео")],
  ["Режиссёр: ролик по сценарию", (page) => page.byText(/^Идея - готовый ролик/)],
  ["Нарезка на Reels и Shorts", (page) => page.byText(/^Длинное видео - 5-10 коротких/)],
  ["Дубляж видео на другой язык", (page) => page.byText(/^Речь в видео - перевод/)],
  ["Сериалы: мини-сериалы с одними героями", (page) => page.byText(/^Мини-сериалы для Reels/)],
  ["Герои: одинаковые в картинках и роликах", (page) => page.byText("Пока ни одного героя")],
  ["Медиатека: всё созданное и загруженное", (page) => page.byText("Всё, что вы создали и загрузили")],
  ["Ассистенты: каталог и свои", (page) => page.byButton("Создать ассистента")],
  ["Шаблоны запросов", (page) => page.byText(/^Договоры, претензии, разбор норм/)],
  ["Решить задачу по фото", (page) => page.byText("Фото задачи")],
  ["Документы по шаблону: договор, счёт, акт", (page) => page.byText("Что составить")],
  ["Заметки", (page) => page.byText("Сохраняйте удачные ответы закладкой под ответом")],
  ["Задачи по расписанию", (page) => page.byText("Пока нет задач")],
  ["Расшифровка встречи", (page) => page.byText(/^Выберите или перетащите запись/)],
  ["Арена: сравнить модели вслепую", (page) => page.byText("Рейтинг")],
  ["Слайды: презентация по теме", (page) => page.byText("Слайдов: 8")],
  ["Трек под ключ: песня, обложка, клип", (page) => page.byText("Идея, текст и стиль")],
  ["Голосовой режим", dialog("Голосовой режим")],
  ["Настройки", dialog("Настройки")],
];

/**
 * Opens the palette with its key and runs the command by a click on its row. The driver never finishes a click that
 * hides the window, so a command that does is clicked with the real pointer.
 */
async function run(page: Page, title: string, hidesWindow = false): Promise<void> {
  const palette = dialog("Поиск и команды")(page);
  await page.press("ctrl+k");
  await palette.waitFor();
  const row = palette.bySelector("[role=option]", title);
  if (hidesWindow) await page.desktop.mouse.click(await row.centre());
  else await row.click();
  await palette.waitForGone();
}

test("every command of the palette opens what it names", async ({ app, page, standin, desktop }) => {
  await page.byLabel("Спросите что угодно").waitFor();
  for (const [title, shown] of SCREENS) {
    await run(page, title);
    await shown(page).waitFor();
    if (title === "Голосовой режим" || title === "Настройки") {
      await page.press("Escape");
      await shown(page).waitForGone();
    }
  }

  await run(page, "Открыть чат в отдельном окне");
  await page.byText("Откройте разговор - его можно вынести в отдельное окно").waitFor();

  await run(page, "ИИ-продавец в Telegram (в браузере)");
  await expect
    .poll(() => desktop.opened())
    .toEqual([expect.stringMatching(/\/handoff\/.+next=%2Faccount%2Fsellerbot$/)]);

  await run(page, "Снимок экрана в чат", true);
  await selectArea(desktop, { x: 100, y: 100 }, { x: 300, y: 200 });
  await page.bySelector(".composer .att", "snimok-").waitFor();

  // The first row asks the question in a new chat, with the model left to the service.
  await page.press("ctrl+k");
  await dialog("Поиск и команды")(page).bySelector("input").type("Сколько будет дважды два?", Key.ENTER);
  expect((await standin.waitFor("POST /api/chat")).json).toMatchObject({
    content: "Сколько будет дважды два?",
    models: ["auto"],
  });
  await page.bySelector(".bubble", "Сколько будет дважды два?").waitFor();

  await run(page, "Открыть чат в отдельном окне");
  const [asked] = chatsOf(standin.service).rows.all();
  const own = await app.page(`chat-${asked?.id}`);
  await own.bySelector(".bubble", "Сколько будет дважды два?").waitFor();
  expect(app.log).not.toMatch(/\[crash|CRITICAL/);
});
