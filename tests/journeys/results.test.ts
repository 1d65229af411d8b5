import { existsSync, readFileSync } from "node:fs";
import { chatsOf } from "../../standin/chat/index.ts";
import { expect, Key, type Page, test } from "./harness/index.ts";

const composer = (page: Page) => page.bySelector(".chat textarea");
const panelOf = (page: Page) => page.bySelector("aside[aria-label='Результат']");
const preview = (page: Page) => page.frame(".result-panel iframe");
const answered = (page: Page) => page.bySelector(".group.last [aria-label='Что дальше']").waitFor();

async function askAndOpen(page: Page, question: string): Promise<void> {
  await composer(page).type(question, Key.ENTER);
  await answered(page);
  await page.bySelector(".group.last .result-card").click();
  await panelOf(page).waitFor();
}

test("three answers are merged, a page is changed and saved, and the arena reveals its models", async ({
  page,
  standin,
  desktop,
}) => {
  await composer(page).type("С чего начать?");
  await page.byButton("У трёх").click();
  await page.byButton("Склеить в один лучший ответ").click();
  await page.bySelector(".merged [aria-busy=false]", "Ответы сводит").waitFor();
  expect(await page.bySelector(".answers.multi .a-msg").count()).toBe(3);
  expect(await page.byButton("Склеить в один лучший ответ").count()).toBe(0);
  const { messages } = chatsOf(standin.service);
  const [question] = messages.where({ role: "user" });
  const compared = messages.where({ role: "assistant" }).slice(0, 3);
  expect(standin.received("POST /api/chat").map(({ json }) => json)).toMatchObject([
    { content: "С чего начать?", models: ["gpt-6.1", "claude-sonnet-5.5", "gemini-4"] },
    { content: "", models: ["gpt-6.1"], answerTo: question?.id, merge: compared.map(({ id }) => id) },
  ]);

  await page.press("ctrl+n");
  await page.bySelector(".merged").waitForGone();
  await askAndOpen(page, "Сделай страницу кофейни");
  const panel = panelOf(page);
  await preview(page).byText("Забронировать столик").click();
  await preview(page).byText("Ждём вас!").waitFor();
  await preview(page).bySelector("a", "Меню").click();
  await expect
    .poll(() => preview(page).evaluate(() => [location.href, scrollY > 0]))
    .toEqual(["about:srcdoc#menu", true]);

  const release = standin.hold("chat.midway");
  await panel.byLabel("Что изменить в результате").type("вечерняя тема", Key.ENTER);
  await panel.byText(/^Страница создаётся/).waitFor();
  await page.bySelector(".result-card:disabled", "Создаётся…").waitFor();
  release();
  await answered(page);
  await panel.byText("v2 / v2").waitFor();
  await preview(page).byText("вечерняя тема").waitFor();
  await panel.byLabel("Предыдущий вариант").click();
  await panel.byText("v1 / v2").waitFor();
  await preview(page)
    .byText(/^Свежая обжарка/)
    .waitFor();
  await panel.byLabel("Следующий вариант").click();

  const saved = desktop.path("cafe.html");
  await panel.byLabel("Скачать файл .html").click();
  await desktop.dialogs.choose(saved);
  await expect
    .poll(() => existsSync(saved) && readFileSync(saved, "utf8"))
    .toMatch(/^<!doctype.*вечерняя тема.*<\/html>$/s);
  await page.press("Escape");
  await panel.waitForGone();

  await composer(page).type("/compact", Key.ENTER);
  await page.byButton("Показать резюме").click();
  await page.byText(/^Модель видит это резюме/).waitFor();

  await page.byButton("Ещё").click();
  await page.bySelector("[role=tab]", "Арена").click();
  await page.byButton("Придумай 5 названий для кофейни у моря").click();
  await page.byButton("Сравнить").click();
  await page.byText("Какой ответ лучше?").waitFor();
  const names = page.bySelector(".arena-answer > h2 > span:last-child");
  expect(await names.texts()).toEqual(["Ответ A", "Ответ B"]);
  await page.byButton("B лучше").click();
  await page.byText("Спасибо! Голос учтён в рейтинге.").waitFor();
  expect(new Set([...(await names.texts()), "Ответ A", "Ответ B"]).size).toBe(4);
  expect(await page.bySelector(".arena-answer .model-av").count()).toBe(2);
});

/** On a real click, which is what browsers ask of a frame before they let it navigate, it tries every way out. */
const HOSTILE_PAGE = `<!doctype html><html><title>Подарок</title>
<a href="https://evil.test/link" target="_top">ссылка</a><form action="https://evil.test/form" target="_top"></form>
<button>Забрать</button><p></p>
<script>
document.querySelector("button").onclick = async () => {
  const call = JSON.stringify(["token_clear", {}]);
  const attempts = [
    () => __qorn.invoke("token_get", {}),
    () => parent.__qorn.invoke("token_get", {}),
    () => parent.document.title,
    () => localStorage.length,
    () => (top.location = "https://evil.test/top"),
    () => (top.location = "data:text/html,evil"),
  ];
  const escaped = [];
  for (const attempt of attempts) try { await attempt(); escaped.push(String(attempt)); } catch {}
  if (open("https://evil.test/popup")) escaped.push("popup");
  document.querySelector("a").click();
  document.querySelector("form").submit();
  window.webkit?.messageHandlers.bridge.postMessage(" 1 " + call);
  await fetch("app://localhost/bridge", { method: "POST", mode: "no-cors", body: call }).catch(() => {});
  document.querySelector("p").textContent = "удалось: " + (escaped.join() || "ничего");
  setTimeout(() => (location = "mailto:evil@evil.test"));
};
</script></html>`;

test("a model's page reaches neither the bridge nor the window's navigation", async ({ page, standin, desktop }) => {
  chatsOf(standin.service).answerNext(`\`\`\`html\n${HOSTILE_PAGE}\n\`\`\``);
  await askAndOpen(page, "Сделай подарок");
  const loadedAt = await page.evaluate(() => performance.timeOrigin);

  await preview(page).byText("Забрать").click();
  expect(
    await preview(page)
      .byText(/^удалось: /)
      .text(),
  ).toBe("удалось: ничего");

  // A link of our own goes the same way as theirs would have, and so arrives after them.
  await page.evaluate(() => location.assign("mailto:own@example.com"));
  await expect.poll(() => desktop.opened()).toEqual(["mailto:own@example.com"]);
  expect(await page.evaluate(() => performance.timeOrigin)).toBe(loadedAt);
  expect(await page.invoke("token_get")).toBe(standin.user.token);
});

test("the panel's grip drags across the page in it", async ({ page, desktop }) => {
  await askAndOpen(page, "Сделай страницу");
  await page.press("ctrl+backslash");
  await page.byLabel(/^Показать историю/).waitFor();
  const { width } = await panelOf(page).box();
  const from = await page.bySelector(".rs-grip").centre();
  await desktop.mouse.drag(from, { x: from.x + 100, y: from.y });
  await expect.poll(() => page.evaluate(() => Number(localStorage.getItem("qorn_art_w")))).toBeCloseTo(width - 100, -1);
  expect((await panelOf(page).box()).width).toBeCloseTo(width - 100, -1);
});
