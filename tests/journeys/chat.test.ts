import { existsSync, readFileSync } from "node:fs";
import { chatsOf } from "../../standin/chat/index.ts";
import { picture } from "../../standin/samples/index.ts";
import { expect, Key, type Page, type Standin, test, until } from "./harness/index.ts";
import { selectArea } from "./support/capture.ts";
import { ask, composerOf, openChat } from "./support/chat.ts";

const textsOf = async (page: Page, selector: string) =>
  (await page.bySelector(selector).texts()).map((text) => text.trim());
const conversation = (page: Page) => textsOf(page, ".bubble, .a-msg:not(.live) .md");
const attachmentsOf = (page: Page) => textsOf(page, ".composer .att");

/** The next answer loses its connection after its first words. The result lets the service write the second half. */
function cutNextAnswer(standin: Standin): () => Promise<void> {
  const release = standin.hold("chat.midway");
  standin.script("POST /api/chat", { cut: { afterEvents: 5 } });
  return async () => {
    await standin.waitFor("GET /api/messages/*/live");
    release();
  };
}

test("a question about a screenshot: a cut answer, variants, branches, a link and a restart", async ({
  app,
  page,
  desktop,
  standin,
}) => {
  const chats = chatsOf(standin.service);
  await composerOf(page).waitFor();
  await page.press("ctrl+shift+2");
  await selectArea(desktop, { x: 100, y: 100 }, { x: 400, y: 300 });
  await page.bySelector(".composer .att", "snimok-").waitFor();

  const first = "На снимке виден пустой рабочий стол, на котором нет ни одного окна и ни одного значка.";
  chats.answerNext(first);
  const finishAnswer = cutNextAnswer(standin);
  await ask(page, "Что на снимке?");
  await finishAnswer();
  await expect.poll(() => conversation(page)).toEqual(["Что на снимке?", first]);
  await expect
    .poll(() => page.bySelector(".u .att img").evaluate((image) => (image as HTMLImageElement).naturalWidth))
    .toBeCloseTo(300, -1);
  // A sent picture shows larger than a file would.
  const sizeOf = (selector: string) =>
    page.bySelector(selector).evaluate((element) => {
      const { width, height } = element.getBoundingClientRect();
      return [width, height];
    });
  expect(await sizeOf(".u .att-preview")).toEqual([48, 48]);
  expect((await sizeOf(".u .att"))[1]).toBe(58);

  await page.byLabel("Что дальше").waitFor();
  chats.answerNext("Ничего особенного.");
  await page.byButton("Ответить заново").click();
  const variants = page.byLabel("Варианты ответа");
  await variants.byText("2 / 2").waitFor();
  expect(await conversation(page)).toEqual(["Что на снимке?", "Ничего особенного."]);
  await variants.byButton("Предыдущий вариант").click();
  await variants.byText("1 / 2").waitFor();
  expect(await conversation(page)).toEqual(["Что на снимке?", first]);

  chats.answerNext("Чёрного.");
  await page.byButton("Изменить вопрос - ответ придёт в новой ветке").click();
  await page.byLabel("Вопрос").fill("Какого он цвета?");
  await page.byLabel("Вопрос").type(Key.ENTER);
  await page.byLabel("Версии вопроса").byText("2 / 2").waitFor();
  const edited = ["Какого он цвета?", "Чёрного."];
  expect(await conversation(page)).toEqual(edited);
  expect(await page.bySelector(".u .att").count()).toBe(1);

  await page.byLabel("Ветки разговора").select("Исходная ветка");
  await expect.poll(() => conversation(page)).toEqual(["Что на снимке?", first]);
  await page.byLabel("Версии вопроса").byButton("Следующий вариант").click();
  await expect.poll(() => conversation(page)).toEqual(edited);

  // Long enough for the click to have lost its right to the clipboard, had it needed one.
  standin.script("POST /api/share", { delayMs: 1500 });
  await page.byButton("Публичная ссылка только для чтения").click();
  await expect.poll(() => desktop.clipboard.read()).toContain(`${standin.service.siteOrigin}/s/`);

  const branchId = await page.byLabel("Ветки разговора").value();
  const restarted = await app.restart();
  await composerOf(restarted).waitFor();
  await openChat(restarted, branchId);
  await restarted.byButton("Ссылка уже создана - скопировать").waitFor();
  expect(await conversation(restarted)).toEqual(edited);
});

test("a large file goes to a new model, whose cut answer arrives whole and harmless", async ({
  page,
  desktop,
  standin,
}) => {
  await page.byButton("Авто").click();
  await page.byLabel("Найти модель").type("Эхо");
  await page.byLabel("Выбор модели").byButton(/^Эхо/).click();

  const bytes = Buffer.alloc(6 * 1024 * 1024, "запись");
  const finishUpload = standin.script("POST /api/upload", { hold: { afterBytes: 0 } });
  await page.byButton(/^Прикрепить/).click();
  await desktop.dialogs.choose(desktop.writeFile(desktop.path("report.pdf"), bytes));
  await page.bySelector(".att-upload").byText("100%").waitFor();
  await ask(page, "Разбери отчёт");
  expect(await composerOf(page).value()).toBe("Разбери отчёт");
  finishUpload();
  await page.byButton("Убрать").waitFor();

  chatsOf(standin.service).answerNext(async (answer) => {
    answer.cite([{ url: "https://example.com/report", title: "Отчёт" }]);
    await answer.write(
      [
        "Рост идёт по закону $y = x^2$, как сказано в отчёте [1].",
        '<script>window.injected = true</script><img src="x" onerror="window.injected = true">',
        "```python\ndef grow(x):\n    return x * x\n```",
        "Это всё.",
      ].join("\n\n"),
    );
  });
  const finishAnswer = cutNextAnswer(standin);
  await composerOf(page).type(Key.ENTER);
  await finishAnswer();

  const answer = page.bySelector(".a-msg:not(.live)", "Это всё.");
  await answer.bySelector(".katex").waitFor();
  expect(await answer.bySelector(".a-who b").text()).toBe("Эхо");
  expect(await answer.bySelector(".hljs-keyword").texts()).toEqual(["def", "return"]);
  expect(await answer.bySelector(".md a").attribute("href")).toBe("https://example.com/report");
  expect(await page.evaluate(() => "injected" in window)).toBe(false);
  const [question] = chatsOf(standin.service).messages.where({ role: "user" });
  expect(standin.bytesAt(question?.attachments[0]?.url ?? "").equals(bytes)).toBe(true);
});

test("the composer takes a pasted picture and a dropped file once each, and a cancelled upload quietly", async ({
  page,
  desktop,
  standin,
}) => {
  await desktop.clipboard.writePicture(picture({ width: 64, height: 64, seed: "pasted" }));
  await composerOf(page).click();
  await page.press("ctrl+v");
  await expect.poll(() => attachmentsOf(page)).toEqual(["image.png"]);

  await composerOf(page).dropFiles(desktop.writeFile(desktop.path("notes.txt"), "Заметки"));
  await expect.poll(() => attachmentsOf(page)).toEqual(["image.png", "notes.txt"]);

  standin.script("POST /api/upload", { hold: true });
  await composerOf(page).dropFiles(desktop.writeFile(desktop.path("film.mp4"), Buffer.alloc(6 * 1024 * 1024)));
  await standin.waitFor("POST /api/upload", 3);
  await page.byButton("Отменить загрузку").click();
  await expect.poll(() => attachmentsOf(page)).toEqual(["image.png", "notes.txt"]);
  expect(await page.bySelector(".toast").count()).toBe(0);
  expect(await composerOf(page).value()).toBe("");
});

test("selected words of an answer go to the composer as a quote, in a chat's own window too", async ({
  app,
  page,
  standin,
}) => {
  chatsOf(standin.service).answerNext("Столица - **Канберра**, а не Сидней.");
  await ask(page, "Столица Австралии?");
  await page.byButton("Открыть в отдельном окне").click();
  const [chat] = chatsOf(standin.service).rows.all();
  const own = await app.page(`chat-${chat?.id}`);
  await own.byLabel("Что дальше").waitFor();

  await own.bySelector(".md strong").doubleClick();
  await own.byButton("Спросить про это").click();
  await expect.poll(() => composerOf(own).value()).toBe("> Канберра\n\n");
  await own.byLabel("Действия с выделенным текстом").waitForGone();
  expect(await own.byButton("Открыть в отдельном окне").count()).toBe(0);
});

test("a long chat follows a growing answer until the user scrolls away, and the answer is exported", async ({
  page,
  desktop,
  standin,
}) => {
  const chats = chatsOf(standin.service);
  const chat = chats.create(standin.user.account);
  for (let pair = 0; pair < 40; pair++) {
    const question = chats.addMessage(chat, { role: "user", content: `Вопрос ${pair}` });
    chats.addMessage(chat, { role: "assistant", content: `Ответ ${pair}`, group_id: question.id });
  }
  await composerOf(page).waitFor();
  await openChat(page, chat.id);
  await page.bySelector(".group.last", "Ответ 39").waitFor();

  const scrolledAway = Promise.withResolvers<void>();
  const lines = "Строка.\n\n".repeat(30);
  chats.answerNext(async (answer) => {
    await answer.write(`${lines}Середина.\n\n`);
    await scrolledAway.promise;
    await answer.write(`${lines}Конец.`);
  });
  await ask(page, "Продолжай");
  const thread = page.bySelector(".thread");
  const toEnd = () => thread.evaluate((element) => element.scrollHeight - element.scrollTop - element.clientHeight);
  await page.bySelector(".live", "Середина.").waitFor();
  await expect.poll(toEnd).toBeLessThan(2);

  const left = await thread.evaluate(async (element) => {
    element.scrollTop -= 300;
    await new Promise((resolve) => element.addEventListener("scroll", resolve, { once: true }));
    return element.scrollTop;
  });
  scrolledAway.resolve();
  await page.byLabel("Что дальше").waitFor();
  expect(await thread.evaluate((element) => element.scrollTop)).toBe(left);

  const saved = desktop.path("answer.md");
  await page.bySelector(".group.last").byButton("Экспорт").click();
  await desktop.dialogs.pickFromMenu(-2);
  await desktop.dialogs.choose(saved);
  await expect.poll(() => existsSync(saved) && readFileSync(saved, "utf8")).toContain("Конец.");
});

test("an answer that keeps the user waiting elsewhere is announced, and its notice opens the chat", async ({
  page,
  app,
  desktop,
  standin,
}) => {
  const chats = chatsOf(standin.service);
  const chat = chats.create(standin.user.account, { title: "Отпуск" });
  chats.answerNext(async (answer) => {
    await standin.service.clock.step("journey.answer");
    await answer.write("Берите лёгкую куртку.");
  });
  const finish = standin.hold("journey.answer");
  await composerOf(page).waitFor();
  await page.invoke("open_chat_window", { chatId: chat.id, title: chat.title });
  const own = await app.page(`chat-${chat.id}`);
  await ask(own, "Что взять в дорогу?");
  await standin.waitFor("POST /api/chat");

  await desktop.neighbours.openTextField();
  await expect.poll(() => own.evaluate(() => document.hasFocus())).toBe(false);
  // The page counts a long wait by its clock, which moves on here instead of the journey idling.
  await own.evaluate(() => {
    const now = Date.now;
    Date.now = () => now() + 60_000;
  });
  finish();
  expect(await desktop.notifications.waitFor("Ответ готов")).toEqual({ title: "Ответ готов", body: "«Отпуск»" });

  await desktop.notifications.click("Ответ готов");
  await page.bySelector(".a-msg", "Берите лёгкую куртку.").waitFor();
  await until("the main window to come forward", async () => (await page.window()).isFocused());
});
