import { existsSync, readFileSync } from "node:fs";
import { chatsOf } from "../../standin/chat/index.ts";
import { expect, Key, type Page, test, until } from "./harness/index.ts";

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
  expect(await page.bySelector(".compact-notice .tag").text()).toMatch(/^Контекст сжат: 4 сообщения → резюме \(≈\d+/);
  expect(standin.received("POST /api/chats/*/compact").map(({ json }) => json)).toEqual([{}]);
  expect(await page.bySelector(".group.compacted").count()).toBe(2);
  expect(await composer(page).value()).toBe("");

  await page.byButton("Ещё").click();
  await page.bySelector("[role=tab]", "Арена").click();
  await page.byButton("Придумай 5 названий для кофейни у моря").click();
  await page.byButton("Сравнить").click();
  await page.byText("Какой ответ лучше?").waitFor();
  const names = page.bySelector(".arena-answer > h2 > span:last-child");
  expect(await names.texts()).toEqual(["Ответ A", "Ответ B"]);
  await page.byButton("B лучше").click();
  await page.byText("Спасибо! Голос учтён в рейтинге.").waitFor();
  expect(standin.received("POST /api/arena/vote").map(({ json }) => json)).toEqual([
    { questionId: expect.any(String), winner: "b" },
  ]);
  expect(await page.bySelector(".arena-answer").nth(1).attribute("class")).toContain("won");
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

test("a model's page reaches neither the bridge nor the window's navigation", async ({
  app,
  page,
  standin,
  desktop,
}) => {
  app.foreseeWarnings(
    /^about:srcdoc:[\d:]+ CONSOLE \w+ ERROR /,
    /CONSOLE SECURITY ERROR Refused to load mailto:evil@evil\.test because it does not appear in the frame-src/,
    /^\[bridge\] refused a call in main that is not its page's own$/,
  );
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

interface Fit {
  layout: number;
  panel: number;
  /** The panel reaches the right edge, over the chat. */
  over: boolean;
  grip: boolean;
  labels: boolean;
  icon: boolean;
}

/** What the width rule asks of a panel whose stored width is `stored`, in a chat area as wide as `layout`. */
function expectedFit(layout: number, stored: number): Omit<Fit, "layout"> {
  const panel =
    layout <= 720 ? layout : layout <= 880 ? Math.min(layout, 600) : Math.max(340, Math.min(stored, layout - 460));
  return { panel, over: layout <= 880, grip: layout > 880, labels: layout > 880 && panel > 600, icon: panel > 470 };
}

test("the panel keeps its dragged width and gives way to a narrowing chat", async ({ page, desktop }) => {
  await askAndOpen(page, "Сделай страницу");
  await page.press("ctrl+backslash");
  await page.byLabel(/^Показать историю/).waitFor();
  const window = await page.window();
  const { width: panelWidth } = await panelOf(page).box();
  const from = await page.bySelector(".rs-grip").centre();
  await desktop.mouse.drag(from, { x: from.x - 160, y: from.y });
  const storedWidth = () => page.evaluate(() => Number(localStorage.getItem("qorn_art_w")));
  await expect.poll(storedWidth).toBeCloseTo(panelWidth + 160, -1);
  const stored = await storedWidth();

  const measure = () =>
    page.evaluate((): Fit => {
      const shown = (selector: string) => {
        const element = document.querySelector(selector);
        return element !== null && getComputedStyle(element).display !== "none";
      };
      const layout = document.querySelector(".rs-layout")?.getBoundingClientRect();
      const panel = document.querySelector(".result-panel")?.getBoundingClientRect();
      return {
        layout: Math.round(layout?.width ?? 0),
        panel: Math.round(panel?.width ?? 0),
        over: getComputedStyle(document.querySelector(".result-panel") ?? document.body).position === "absolute",
        grip: shown(".rs-grip"),
        labels: shown(".result-tab > span"),
        icon: shown(".result-panel .result-icon"),
      };
    });
  const { height } = await window.geometry();
  const aside = (await window.geometry()).width - (await measure()).layout;
  const seen = new Set<string>();
  for (const layout of [1220, 1000, 940, 900, 881, 880, 721, 720, 660]) {
    await window.resize(layout + aside, height);
    await until("the chat to take its width", async () => Math.abs((await measure()).layout - layout) <= 1);
    const measured = await measure();
    const wanted = expectedFit(measured.layout, stored);
    const near = Math.abs(measured.panel - wanted.panel) <= 1;
    expect({ ...measured, panel: near }).toEqual({ ...wanted, layout: measured.layout, panel: true });
    seen.add(String([wanted.over, wanted.grip, wanted.labels, wanted.icon, measured.panel === measured.layout]));
  }
  expect(seen.size).toBe(5);
});
