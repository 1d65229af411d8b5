import { chatsOf } from "../../standin/chat/index.ts";
import { expect, Key, test } from "./harness/index.ts";

/** Each section of the rail with its tabs. The code workspace comes last, since it hides the rail. */
const SECTIONS: Record<string, string[]> = {
  Студия: ["Музыка", "Озвучка", "Картинки"],
  Видео: [],
  Сайты: [],
  Герои: [],
  Медиатека: [],
  Проекты: ["Заметки", "Задачи", "Проекты"],
  Ещё: ["Шаблоны", "Расшифровка", "Задача по фото", "Документы", "Арена", "Слайды", "Трек под ключ", "Ассистенты"],
  Чат: [],
};

test("every section of a new account opens without a crash", async ({ app, page }) => {
  for (const [section, tabs] of Object.entries(SECTIONS)) {
    await page.bySelector("nav.rail .ri", section).click();
    await page.bySelector("nav.rail .ri.on", section).waitFor();
    for (const tab of tabs) {
      await page.bySelector(".subnav [role=tab]", tab).click();
      await page.bySelector(".subnav [aria-selected=true]", tab).waitFor();
      expect(await page.bySelector("nav.rail .ri.on").attribute("aria-label")).toBe(section);
    }
  }
  await page.bySelector("nav.rail .ri", "Код").click();
  await page.bySelector(".main-code > *").waitFor();
  expect(app.log).not.toMatch(/\[crash|CRITICAL/);
});

test("a generation started in a chat window is followed by the main one", async ({ app, page, standin, desktop }) => {
  const chats = chatsOf(standin.service);
  const chat = chats.create(standin.user.account, { title: "Кот" });
  chats.answerNext(async (answer) => {
    answer.postpone();
    await standin.service.clock.step("journey.generate");
    answer.show([], "Кот нарисован");
  });
  const finish = standin.hold("journey.generate");

  await page.bySelector("nav.rail").waitFor();
  await page.invoke("open_chat_window", { chatId: chat.id, title: chat.title });
  const own = await app.page(`chat-${chat.id}`);
  await own.byLabel("Спросите что угодно").type("Нарисуй кота", Key.ENTER);
  await page.bySelector(".ri-badge", "1").waitFor();
  await expect.poll(() => desktop.badge()).toBe(1);

  finish();
  await own.byText("Кот нарисован").waitFor();
  await page.bySelector(".ri-badge").waitForGone();
  await expect.poll(() => desktop.badge()).toBe(0);
});
