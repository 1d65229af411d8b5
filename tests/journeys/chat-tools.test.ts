import { readFileSync } from "node:fs";
import { chatsOf } from "../../standin/chat/index.ts";
import { mp3, picture, wav } from "../../standin/samples/index.ts";
import { expect, Key, type Page, test, until } from "./harness/index.ts";
import { ask, composerOf } from "./support/chat.ts";
import { showAt } from "./support/window.ts";

const historyOf = async (page: Page) =>
  (await page.bySelector(".hist-list h3, .hist-row").texts()).map((text) => text.trim());

async function openPalette(page: Page, query: string) {
  await page.bySelector("nav.rail").waitFor();
  await page.press("ctrl+k");
  const field = page.bySelector(".pal input");
  await field.type(query);
  return field;
}

async function runCommand(page: Page, title: string) {
  await openPalette(page, title);
  await page.bySelector(".pal").byText(title).click();
}

/** Runs in the page: notes on the overlay each phase in which the orb swells. */
function watchOrb(overlay: Element): void {
  const orb = overlay.querySelector<HTMLElement>(".vm-orb");
  if (!orb) return;
  new MutationObserver(() => {
    const isSwollen = Number(orb.style.getPropertyValue("--lvl")) > 0.1;
    if (isSwollen) overlay.setAttribute(`data-swelled-${overlay.getAttribute("data-phase")}`, "yes");
  }).observe(orb, { attributes: true });
}

test("an assistant's answer becomes a note, and its chat is found, renamed, pinned and deleted", async ({
  page,
  desktop,
  standin,
}) => {
  const chats = chatsOf(standin.service);
  await runCommand(page, "Ассистенты: каталог и свои");
  await page.byText("Юрист по аренде").waitFor();
  await page.byButton("Создать ассистента").click();
  await page.byLabel("Название").type("Бариста");
  await page.byButton("Картинка").click();
  await desktop.dialogs.choose(desktop.writeFile("чашка.png", picture({ width: 96, height: 96, seed: "чашка" })));
  await page.bySelector(".as-preview img").waitFor();
  await page.byLabel("Вопрос 1").type(" Как сварить кофе? ");
  await page.byButton("Создать").click();
  await page.byButton("Добавить файлы").dropFiles(desktop.writeFile("меню.txt", "Эспрессо"));
  await page.bySelector(".as-file", "1 КБ · 8 знаков текста").waitFor();

  await page.byButton("Проверить в чате").click();
  await page.byButton("Как сварить кофе?").click();
  await expect
    .poll(() => page.bySelector(".hello img").evaluate((image) => (image as HTMLImageElement).naturalWidth))
    .toBe(96);
  chats.answerNext("Возьмите свежую арабику и смелите её мелко.");
  await composerOf(page).type(Key.ENTER);
  await page.byLabel("Что дальше").waitFor();
  await page.byButton("В заметки").click();
  await page.byText("Сохранено в заметки").waitFor();
  expect(chats.rows.all()[0]?.assistant).toMatch(/^as_/);
  // A later answer pushes the first one out of view.
  chats.answerNext("Подождите минуту.\n\n".repeat(60));
  await ask(page, "А дальше?");
  await expect.poll(() => page.bySelector(".a-msg:not(.live)").count()).toBe(2);

  await runCommand(page, "Заметки");
  await page.byLabel("Поиск по заметкам").type("робуста");
  await page.byText("Ничего не нашлось").waitFor();
  await page.byLabel("Поиск по заметкам").fill("арабик");
  await page.bySelector(".note-row", "Как сварить кофе?").click();
  await page.byButton("Word").click();
  const exported = desktop.path("заметка.docx");
  await desktop.dialogs.choose(exported);
  await until("the Word file", () => readFileSync(exported).toString("latin1").includes("word/document.xml"));

  const search = await openPalette(page, "арабику");
  await page.bySelector(".pal mark", "арабику").waitFor();
  await search.type(Key.ARROW_DOWN, Key.ENTER);
  await page.bySelector(".a-msg", "Подождите минуту").waitFor();
  const isInView = (answer: Element) => answer.getBoundingClientRect().top > 0;
  await expect.poll(() => page.bySelector(".a-msg", "арабику").evaluate(isInView)).toBe(true);

  async function pickForChat(position: number) {
    await page.bySelector(".hist-row").rightClick();
    await desktop.dialogs.pickFromMenu(position);
  }
  await pickForChat(2);
  await page.byLabel("Название чата").fill("Кофе");
  await page.byLabel("Название чата").type(Key.ENTER);
  await pickForChat(1);
  await expect.poll(() => chats.rows.all()).toMatchObject([{ title: "Кофе", pinned: 1 }]);
  await page.reload();
  await expect.poll(() => historyOf(page)).toEqual(["Закреплённые", "Кофе"]);

  await page.bySelector(".hist-row").click();
  await page.bySelector(".a-msg", "арабику").waitFor();
  await pickForChat(-1);
  await desktop.dialogs.accept();
  await page.bySelector(".hello").waitFor();
  await expect.poll(() => chats.rows.all()).toEqual([]);
  await page.reload();
  await page.byText("Здесь появятся ваши разговоры").waitFor();
});

test("a dictated template, a task, a recording and a spoken conversation each end in a chat", async ({
  page,
  desktop,
  standin,
}) => {
  const listeners = () => desktop.session.run("pactl", "list", "short", "source-outputs");
  await runCommand(page, "Шаблоны запросов");
  const listenersAtRest = await listeners();
  await page.byButton(/^Составить претензию/).click();
  const template = await composerOf(page).value();
  expect(template).toContain("[");
  await page.byButton("Надиктовать").click();
  await page.byButton("Остановить запись").waitFor();
  await desktop.speak(wav({ seconds: 2 }));
  await page.byButton("Остановить запись").click();
  await expect.poll(() => composerOf(page).value()).toBe(`${template} Это тестовая расшифровка диктовки.`);
  expect(standin.log).toContain("Dictation: sound");

  await runCommand(page, "Задачи по расписанию");
  await page.byButton("Новая задача").click();
  await page.byLabel("Название").type("Сводка");
  await page.byLabel("Запрос").type("Собери новости");
  await page.byButton("Сб").click();
  await page.byLabel("Время (московское)").fill("7:5");
  await page.byButton("Сохранить").click();
  await page.bySelector(".task", "Пн, Вт, Ср, Чт, Пт, Сб в 07:05").waitFor();
  await page.byButton("Выполнить сейчас").click();
  await page.bySelector(".a-msg", "результат задачи «Сводка»").waitFor();

  await runCommand(page, "Расшифровка встречи");
  const dropped = [desktop.writeFile("план.pdf", "%PDF"), desktop.writeFile("созвон.MP3", mp3())];
  await page.bySelector(".transcript-drop").dropFiles(...dropped);
  await page.bySelector(".transcript-text", "Участник 2").waitFor();
  await page.byButton("Итоги в чате").click();
  await page.bySelector(".a-msg", "итоги встречи").waitFor();

  await runCommand(page, "Голосовой режим");
  const voice = page.bySelector(".vm");
  const say = (volume: number) => desktop.speak(wav({ seconds: 2, volume, fading: false }));
  await voice.byText("Слушаю").waitFor();
  await voice.evaluate(watchOrb);
  const finishAnswers = standin.hold("voice.midway");
  await say(3_000);
  await voice.byText("Отвечаю - можно перебить").waitFor();
  await voice.byButton("Мужской").click();
  await say(28_000);
  await expect
    .poll(() => standin.received("POST /api/voice/turn").map(({ aborted }) => aborted))
    .toEqual([true, false]);
  finishAnswers();
  await voice.byText(/и её можно перебить/).waitFor();
  // It listens again only when the whole answer has been played.
  await voice.byText("Слушаю").waitFor();
  for (const phase of ["listening", "speaking"]) expect(await voice.attribute(`data-swelled-${phase}`)).toBe("yes");
  const [first, second] = standin.received("POST /api/voice/turn").map(({ json }) => json as { session: string });
  expect(first).toMatchObject({ chatId: null, voice: "coral" });
  expect(second).toMatchObject({ chatId: null, voice: "ash", session: first?.session });

  await page.press("Escape");
  await expect.poll(() => page.bySelector(".bubble", "Тестовая реплика").count()).toBe(2);
  await expect.poll(listeners).toBe(listenersAtRest);
  await expect.poll(() => historyOf(page)).toEqual(["Сегодня", "Голосовой разговор", "Итоги: созвон.MP3", "Сводка"]);
});

test("a task's schedule keeps one row in a small window, a long model name giving way", async ({ page, standin }) => {
  standin.service.store.collection<{ id: string; [field: string]: unknown }>("tasks").add({
    accountId: standin.user.account.id,
    title: "Сводка",
    prompt: "Собери новости",
    days: "1234567",
    time: "07:05",
    model_id: "sonar-reasoning-pro",
    to_tg: 0,
    active: true,
  });
  await showAt(page, 720, 480);
  await runCommand(page, "Задачи по расписанию");
  await page.byButton("Изменить").click();
  const model = page.bySelector(".task-model .btn", "Sonar Reasoning Pro");
  const layout = () =>
    model.evaluate((button) => {
      const row = button.closest(".task-schedule")?.getBoundingClientRect();
      const days = button.closest(".task-schedule")?.querySelector(".task-days")?.getBoundingClientRect();
      const { top, right } = button.getBoundingClientRect();
      return { sameRow: top === days?.top, inside: right <= (row?.right ?? 0) };
    });
  await expect.poll(layout).toEqual({ sameRow: true, inside: true });
});

test("a catalogue entry's meta line breaks only between its parts in a small window", async ({ page }) => {
  await showAt(page, 720, 480);
  await runCommand(page, "Ассистенты: каталог и свои");
  await page.byText("Формулы для Excel").waitFor();
  // The lines on which each model's name in a meta line lies.
  const linesOfNames = () =>
    page.evaluate(() =>
      [...document.querySelectorAll(".as-meta")].flatMap((meta) => {
        const walker = document.createTreeWalker(meta, NodeFilter.SHOW_TEXT);
        const found: number[] = [];
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
          const at = node.textContent?.indexOf("GPT-6.1") ?? -1;
          if (at < 0) continue;
          const range = document.createRange();
          range.setStart(node, at);
          range.setEnd(node, at + "GPT-6.1".length);
          found.push(new Set([...range.getClientRects()].map(({ top }) => Math.round(top))).size);
        }
        return found;
      }),
    );
  const lines = await linesOfNames();
  expect(lines.length).toBeGreaterThan(0);
  expect(lines.filter((count) => count > 1)).toEqual([]);
});
