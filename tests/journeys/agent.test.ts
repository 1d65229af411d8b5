import { planNext } from "../../standin/agent/index.ts";
import { chatsOf } from "../../standin/chat/index.ts";
import { expect, Key, type Page, test, until } from "./harness/index.ts";
import { AgentBrowser } from "./support/agentBrowser.ts";
import { ask, composerOf, openChat } from "./support/chat.ts";

const AGENT = "POST /api/agent";

const panelOf = (page: Page) => page.bySelector(".agent-panel");
const stateIs = (page: Page, label: string) => panelOf(page).bySelector("[role=status]", label).waitFor();
const tabsOf = (page: Page) => panelOf(page).bySelector("[role=tab] span").texts();

async function giveTask(page: Page, task: string) {
  await page.byButton("Агент").click();
  await stateIs(page, "Агент готов к задаче");
  await ask(page, task);
}

async function enterAddress(page: Page, url: string, title: string) {
  await page.byLabel("Адрес или запрос для поиска").type(url, Key.ENTER);
  await panelOf(page).bySelector("[role=tab][aria-selected=true]", title).waitFor();
}

test("the agent buys only when the user allows it", async ({ app, page, standin }) => {
  const { orders } = standin.service.web;
  await giveTask(page, "Купи чайник");
  const prompt = page.byLabel("Подтверждение действия");
  await prompt.byText("Похоже на оплату или покупку").waitFor();
  await prompt.byText("Нажать «Оплатить»").waitFor();
  await prompt.byButton("Отклонить").click();

  await panelOf(page).byText("Действия агента: 6").waitFor();
  await prompt.waitFor();
  expect(orders).toEqual([]);
  await prompt.byButton("Разрешить").click();
  await stateIs(page, "Задача выполнена");
  expect(orders).toEqual(["Чайник"]);
  expect(JSON.stringify(standin.received(AGENT))).toContain('"image":"data:image/jpeg;base64,');

  const reopened = await app.restart();
  await reopened.bySelector(".composer").waitFor();
  await openChat(reopened, chatsOf(standin.service).rows.all()[0]?.id ?? "");
  await reopened.byText("Заказ оформлен.").waitFor();
  await reopened.bySelector("summary", "Действия в браузере: 6").click();
  await reopened.byText("Ввожу текст «чайник» в «Поиск товаров»").waitFor();
  await reopened.byText("отклонено человеком").waitFor();
});

test("the confirmation is reached by Tab and answered by a key, never by the key that sent the task", async ({
  page,
  standin,
}) => {
  const { orders } = standin.service.web;
  const focused = () => page.evaluate(() => (document.activeElement as HTMLElement | null)?.innerText.trim() ?? "");
  await page.byButton("Агент").click();
  await stateIs(page, "Агент готов к задаче");
  await composerOf(page).type("Купи чайник");
  await page.press("Return");
  const prompt = page.byLabel("Подтверждение действия");
  await prompt.byText("Нажать «Оплатить»").waitFor();
  // The focus stays where the user typed, so a key pressed there decides nothing.
  expect(await page.evaluate(() => Boolean(document.activeElement?.closest("[role=alertdialog]")))).toBe(false);
  await page.press("Return");
  await prompt.waitFor();
  expect(orders).toEqual([]);

  await page.evaluate(() => document.querySelector<HTMLElement>(".agent-panel [role=tab]")?.focus());
  for (let step = 0; step < 20 && (await focused()) !== "Разрешить"; step += 1) await page.press("Tab");
  expect(await focused()).toBe("Разрешить");
  await page.press("Tab");
  expect(await focused()).toBe("Отклонить");
  await page.press("shift+Tab", "space");
  await stateIs(page, "Задача выполнена");
  expect(orders).toEqual(["Чайник"]);
});

test("the user signs in by hand, and a view-only site is only read", async ({ app, page, standin, desktop }) => {
  const { origin, visits } = standin.service.web;
  const sent = () => JSON.stringify(standin.received(AGENT));
  await giveTask(page, "Войди в кабинет");
  await panelOf(page)
    .byText(/агент его не заполняет/)
    .waitFor();
  await (await page.window()).focus();
  await page.byButton("Взять управление").click();
  await stateIs(page, "Управляете вы");
  await until("the tab to take the keys", () => page.evaluate(() => !document.hasFocus()));
  await desktop.keyboard.type("\tsesame");
  await desktop.keyboard.press("Return");
  await until("the sign-in", () => visits.includes("POST /account"));
  expect(sent()).not.toContain("Вы вошли как anna");
  await page.byButton("Вернуть агенту").click();

  await stateIs(page, "Задача выполнена");
  await panelOf(page).bySelector(".ab-tab.locked", "Магазин").waitFor();
  expect(sent()).toContain("Вы вошли как anna");
  expect(sent()).not.toContain("sesame");
  expect(sent()).toMatch(/Сайт только для просмотра.*Найдено товаров: 4/);
  expect(standin.received(AGENT).at(-1)?.json).toMatchObject({
    toolResults: [{ error: expect.stringContaining("просмотр") }],
  });

  const restarted = await app.restart();
  await restarted.byButton("Браузер").click();
  await enterAddress(restarted, `${origin}/account`, "Личный кабинет");
});

test("a cut run goes on by polling, pauses, continues and stops", async ({ page, standin }) => {
  const { service } = standin;
  const url = service.web.publish(`<a href="#" onclick="fetch('/?counted', { method: 'POST' })">Ещё</a>`);
  const clicks = () => service.web.visits.filter((visit) => visit.includes("counted")).length;
  const click = { target: "1", label: "Ещё" };
  planNext(service, async (run) => {
    await run.callAll({ name: "browser_open", input: { url } }, { name: "browser_read" });
    await run.call("browser_click", click);
    await run.say("Нажал один раз.");
    return "paused";
  });
  // The first answer breaks after its first call, and the click's result never arrives.
  standin.script(AGENT, { containing: "input_schema", cut: { afterEvents: 5 } });
  standin.script(AGENT, { containing: "Нажато", cut: true });
  await giveTask(page, "Нажми один раз");
  await stateIs(page, "Агент на паузе - ждёт вашего решения");
  await page.byText("Нажал один раз.").waitFor();
  expect(standin.received("GET /api/agent").filter(({ query }) => query.runId)).toHaveLength(2);
  expect(clicks()).toBe(1);

  planNext(service, async (run) => void (await run.call("browser_click", click)));
  const release = standin.hold("agent.step");
  await panelOf(page).byButton("Продолжить").click();
  await page.byButton("Взять управление").click();
  release();
  await panelOf(page).byText("Нажимаю «Ещё»").waitFor();
  await page.byButton("Стоп").click();
  await stateIs(page, "Остановлено");

  const chats = chatsOf(service);
  expect(chats.rows.all()).toHaveLength(1);
  await expect
    .poll(() => chats.messages.all().slice(-2))
    .toMatchObject([{ content: "Продолжить" }, { params: { agent: { status: "stopped", log: [] } } }]);
  expect((await new AgentBrowser(page).read()).count).toBe(1);
  expect(clicks()).toBe(1);
});

test("a run that was left going keeps the tabs, and is stopped from any chat", async ({ app, page, standin }) => {
  const refusal = "Агент уже работает в другом чате - сначала остановите его";
  await ask(page, "Привет");
  await page.byButton("Ответить заново").waitFor();
  const chatId = chatsOf(standin.service).rows.all()[0]?.id;
  await page.press("ctrl+n");
  await page.byButton("Ответить заново").waitForGone();
  const release = standin.hold("agent.step");
  await giveTask(page, "Купи чайник");
  await standin.waitFor(AGENT);
  await page.press("ctrl+n");
  await page.byLabel(/^Поручите задачу/).waitForGone();
  await page.byButton("Агент").click();
  await page.byLabel(/^Поручите задачу/).type("Купи утюг", Key.ENTER);
  await page.byText(refusal).waitFor();
  expect(await composerOf(page).value()).toBe("Купи утюг");

  await page.invoke("open_chat_window", { chatId });
  const other = await app.page(`chat-${chatId}`);
  await giveTask(other, "Купи утюг");
  await other.byText(refusal).waitFor();

  await panelOf(page).byButton("Стоп").click();
  await standin.waitFor(AGENT, 2);
  release();
  await stateIs(page, "Агент готов к задаче");
  expect(standin.received(AGENT).map(({ json }) => json)).toMatchObject([{ content: "Купи чайник" }, { stop: true }]);
  await ask(page, "");
  await stateIs(page, "Агент работает");
});

test("the browser by itself: tabs, width, overlays and another window", async ({ app, page, standin, desktop }) => {
  const { origin, publish, visits } = standin.service.web;
  const heard = publish(`<title>Слух</title><body style="height: 100vh" onmousemove="fetch('/?moved=' + innerWidth)">`);
  const tabLiesIn = async (host: Page) => {
    await (await host.window()).focus();
    const before = visits.length;
    let nudge = 0;
    await until("the tab to fill the panel and hear the pointer", async () => {
      const view = host.bySelector(".ab-view");
      const [{ x, y }, { width }] = [await view.centre(), await view.box()];
      await desktop.mouse.move({ x: x + (nudge++ % 9), y });
      return visits.slice(before).includes(`GET /?moved=${Math.round(width)}`);
    });
  };
  await ask(page, "Привет");
  await page.byButton("Открыть в отдельном окне").waitFor();
  await page.byButton("Браузер").click();
  await panelOf(page)
    .byText(/^Введите адрес или запрос/)
    .waitFor();
  await enterAddress(page, `${origin}/shop`, "Магазин");
  await page.byButton("Новая вкладка").click();
  await enterAddress(page, `${origin}/account`, "Вход");
  await page.byButton("Новая вкладка").click();
  await enterAddress(page, heard, "Слух");
  await page.byLabel("Адрес или запрос для поиска").fill("");
  await enterAddress(page, `${origin}/shop/thanks`, "Заказ оформлен");
  await page.byButton("Назад").click();
  await expect.poll(() => tabsOf(page)).toEqual(["Магазин", "Вход", "Слух"]);
  await page.byButton("Закрыть вкладку").nth(1).click();
  await expect.poll(() => tabsOf(page)).toEqual(["Магазин", "Слух"]);

  const { width } = await panelOf(page).box();
  const grip = await page.bySelector(".rs-grip").centre();
  await desktop.mouse.drag({ ...grip, x: grip.x - 2 }, { ...grip, x: grip.x - 52 });
  await expect
    .poll(() => page.evaluate(() => Number(localStorage.getItem("qorn_browser_w"))))
    .toBeCloseTo(width + 50, -1);
  await tabLiesIn(page);

  // With the tab hidden, a click at its place reaches the palette's backdrop and closes it.
  await page.press("ctrl+k");
  const palette = page.bySelector(".pal");
  await palette.waitFor();
  const { x, y } = await page.bySelector(".ab-view").centre();
  await until("the palette to hear a click", async () => {
    await desktop.mouse.click({ x, y: y + 200 });
    return (await palette.count()) === 0;
  });
  await tabLiesIn(page);

  await page.byButton("Открыть в отдельном окне").click();
  const own = await app.page(`chat-${chatsOf(standin.service).rows.all()[0]?.id}`);
  await own.byButton("Браузер").click();
  await expect.poll(() => tabsOf(own)).toEqual(["Магазин", "Слух"]);
  await tabLiesIn(own);
  await own.byButton("Закрыть браузер и все вкладки").click();
  await panelOf(own).waitForGone();
  await expect.poll(() => tabsOf(page)).toEqual([]);
  expect((await new AgentBrowser(page).tabs()).tabs).toEqual([]);
});
