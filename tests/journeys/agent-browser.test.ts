import { once } from "node:events";
import { readdirSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { expect, type Page, test, until } from "./harness/index.ts";
import { visibleWindows } from "./harness/windows.ts";
import { AgentBrowser } from "./support/agentBrowser.ts";

const PANEL = { x: 200, y: 60, width: 480, height: 400 };
const IN_PANEL = { x: 400, y: 300 };
const SECRET = " (пароль/карта - вводит только человек)";

interface Snapshot {
  image: string;
  width: number;
  height: number;
  vw: number;
}

/** A point of the page on the screen. The menu bar lies above the page. */
async function onScreen(page: Page, point: { x: number; y: number }) {
  const { x, y, height } = await (await page.window()).geometry();
  return { x: x + point.x, y: y + height - (await page.evaluate(() => innerHeight)) + point.y };
}

/** The decoded size of a picture, and whether its middle is green. */
function look(page: Page, source: string) {
  return page.evaluate(async (url) => {
    const image = Object.assign(new Image(), { src: url });
    await image.decode();
    const context = document.createElement("canvas").getContext("2d");
    context?.drawImage(image, -image.width / 2, -image.height / 2);
    const [red = 0, green = 0] = context?.getImageData(0, 0, 1, 1).data ?? [];
    return { width: image.width, height: image.height, green: green > 200 && red < 50 };
  }, source);
}

test("the page script reads, types and clicks in a tab that was never shown", async ({ page, standin }) => {
  const { origin, orders, publish } = standin.service.web;
  const browser = new AgentBrowser(page);
  expect(await browser.open(`${origin}/shop`)).toMatchObject({ title: "Магазин", vw: 1200, vh: 860 });
  await browser.read();
  await browser.call("type", { target: "1", text: "чай", submit: true });
  expect(await browser.wait("Найдено товаров: 2")).toMatchObject({ found: true });
  await expect(browser.call("click", { target: "[4]" })).rejects.toThrow("Элемент [[4]] не найден");

  expect((await browser.read()).elements.split("\n")).toEqual([
    '[1] поле "Поиск товаров" = "чай"',
    '[2] кнопка "Найти"',
    '[3] список "Товар" = "Чайник"',
    '[4] кнопка "Оплатить"',
  ]);
  await expect(browser.call("type", { target: "3", text: "утюг" })).rejects.toThrow("В списке нет варианта «утюг»");
  await expect(browser.call("type", { target: "4", text: "" })).rejects.toThrow("нельзя ввести текст");
  // Both names hold "чай", and the first in the list wins.
  await browser.call("type", { target: "3", text: "СЕРВИЗ" });
  await browser.call("type", { target: "3", text: "ЧАЙ" });
  expect((await browser.read()).elements).toContain('[3] список "Товар" = "Чайник"');
  await browser.call("type", { target: "3", text: "СЕРВИЗ" });
  // The middle of the button is its inner <span>.
  const { x, y } = await browser.call<{ x: number; y: number }>("inspect", { target: "4" });
  expect(await browser.call("inspect", { x, y })).toMatchObject({ tag: "button", submit: true, inForm: true });
  await browser.call("click", { x, y });
  await browser.wait("Заказ оформлен");
  expect(orders).toEqual(["Чайный сервиз"]);

  await browser.open(`${origin}/card`);
  const card = await browser.read();
  expect(card.elements.split("\n").map((line) => line.endsWith(SECRET))).toEqual([false, true, true, true, true]);
  expect(card.elements + card.text).not.toMatch(/4111|12\/31|987|сезам/);
  await expect(browser.call("type", { target: "2", text: "1" })).rejects.toThrow("агент его не заполняет");

  await browser.open(`${origin}/long`);
  expect(await browser.call("scroll", { amount: 3 })).toMatchObject({ scrollY: 3 * 860 });
  expect(await browser.call("scroll", { direction: "up", amount: 300 })).toMatchObject({ scrollY: 3 * 860 - 300 });
  expect(await browser.call("scroll", { direction: "left", amount: 100 })).toMatchObject({ scrollY: 3 * 860 - 200 });
  expect((await browser.read()).text).toMatch(/^[\s\S]{12000}\n…\(текст страницы обрезан, всего \d+ знаков\)$/);
  const long = await browser.read({ maxChars: 500 });
  const lines = long.elements.split("\n");
  expect(long.count).toBe(250);
  expect(lines[0]).toMatch(/^\[1\] ссылка "Глава \d\d" -> localhost:\d+\/long#\d\d$/);
  expect(lines.find((line) => line.endsWith(" (ниже/выше экрана)"))).toContain('"Глава 1"');
  expect(long.text).toMatch(/^[\s\S]{1000}\n…\(текст страницы обрезан, всего \d+ знаков\)$/);
  // A click by number brings its element to the middle; one by a point clicks there and leaves the page where it is.
  expect(lines[249]).toMatch(/ \(ниже\/выше экрана\)$/);
  await browser.call("click", { target: "250" });
  const { scrollY } = await browser.call("state");
  expect((await browser.call<{ y: number }>("inspect", { target: "250" })).y).toBeCloseTo(860 / 2, -1);
  await browser.call("click", { x: 5, y: 5 });
  expect(await browser.call("state")).toMatchObject({ scrollY });

  await browser.open(
    publish(`<form onsubmit="note('sent'); return false">
        <input aria-label="Поиск" value="a" onkeydown="note(event.keyCode); return false">
      </form>
      <div contenteditable>раз</div>
      <svg role="button" aria-label="${"я".repeat(79)}😀" width="20" height="20"></svg>
      <button style="opacity: 0">Невидимая</button>
      <input type="checkbox" id="a:b" checked disabled><label for="a:b">Согласен</label>
      <input aria-label="Имя">
      <button onclick="this.nextElementSibling.hidden = true">Спрятать</button><button>Первая</button><button>Вторая</button>
      <p id="notes"></p>
      <canvas width="60" height="30" style="position: fixed; left: 300px; top: 200px"></canvas>
      <script>
        const note = (text) => notes.append(text + " ");
        // As a framework keeps a field's value: a change that passes through this setter is not news to it.
        const field = document.querySelector("[aria-label=Имя]");
        const native = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value");
        let known = "";
        Object.defineProperty(field, "value", {
          get: () => native.get.call(field),
          set: (value) => native.set.call(field, (known = value)),
        });
        field.oninput = () => note(field.value === known ? "unheard" : "heard " + field.value);
        for (const name of ["pointerdown", "mousedown", "pointerup", "mouseup", "click"])
          document.querySelector("svg").addEventListener(name, () => note(name));
        document.querySelector("canvas").onclick = ({ clientX, clientY }) => note("at " + clientX + "," + clientY);
      </script>`),
  );
  await browser.read();
  await browser.call("type", { target: "1", text: '"\\\n);', append: true, submit: true });
  await browser.call("type", { target: "2", text: "-два", append: true });
  await browser.call("click", { target: "3" });
  await browser.call("type", { target: "5", text: "Анна" });
  const widgets = await browser.read();
  expect(widgets.elements.split("\n")).toEqual([
    '[1] поле "Поиск" = "a"\\);"',
    '[2] поле "раз-два"',
    `[3] кнопка "${"я".repeat(79)}\ufffd"`,
    '[4] флажок "Согласен" (отмечено) (недоступно)',
    '[5] поле "Имя" = "Анна"',
    '[6] кнопка "Спрятать"',
    '[7] кнопка "Первая"',
    '[8] кнопка "Вторая"',
  ]);
  expect(widgets.text).toMatch(/\n13 pointerdown mousedown pointerup mouseup click heard Анна$/);
  // What is drawn, a map say, learns where it was clicked.
  await browser.call("click", { x: 310, y: 215 });
  expect((await browser.read()).text).toMatch(/ heard Анна at 310,215$/);

  // A new reading leaves no number behind on what it no longer lists.
  await browser.call("click", { target: "6" });
  expect((await browser.read()).count).toBe(7);
  expect(await browser.call("inspect", { target: "7" })).toMatchObject({ text: "Вторая" });
  await expect(browser.call("inspect", { target: "8" })).rejects.toThrow("Элемент [8] не найден");
});

test("a tab lies over the panel, gives way when hidden and moves between windows", async ({ app, page, standin }) => {
  const { publish, visits } = standin.service.web;
  const { mouse, keyboard } = page.desktop;
  const browser = new AgentBrowser(page);
  const presses = () => visits.filter((visit) => visit.includes("pressed"));
  const clickUntilHeard = (host: Page, count: number) =>
    until("the tab to hear a click", async () => {
      await mouse.click(await onScreen(host, IN_PANEL));
      return presses().length >= count;
    });
  await browser.showAt(PANEL);
  await browser.open(
    publish(`<body style="background: lime" onmousedown="fetch('/?pressed=' + [event.x, event.y])">
      <div style="height: 100vh">`),
  );
  await clickUntilHeard(page, 1);
  expect(presses()[0]).toBe("GET /?pressed=200,240");

  // The keys and the clicks come back to the application's page.
  await page.evaluate(() => {
    for (const name of ["keydown", "mousedown"]) addEventListener(name, () => Reflect.set(window, "heard", name), true);
  });
  await browser.showAt({ ...PANEL, width: 640 });
  await browser.hide();
  await keyboard.press("Shift_L");
  await expect.poll(() => page.evaluate(() => Reflect.get(window, "heard"))).toBe("keydown");
  await mouse.click(await onScreen(page, IN_PANEL));
  await expect.poll(() => page.evaluate(() => Reflect.get(window, "heard"))).toBe("mousedown");

  const snapshot = await page.invoke<Snapshot>("agent_browser_screenshot", { maxPx: 320 });
  expect(snapshot).toMatchObject({ width: 320, height: 200, vw: 640 });
  expect(await look(page, snapshot.image)).toEqual({ width: 320, height: 200, green: true });

  await page.invoke("open_chat_window", { chatId: "c1" });
  const chat = await app.page("chat-c1");
  await new AgentBrowser(chat).showAt({ ...PANEL, x: 300 });
  await until("the tab to hear a click in the chat's window", async () => {
    await clickUntilHeard(chat, presses().length + 1);
    return presses().includes("GET /?pressed=100,240");
  });
  await (await chat.window()).close();
  await expect.poll(async () => (await browser.tabs()).tabs).toEqual([]);
});

test("the user signs in by hand, and the cookie outlasts a restart", async ({ app, page, standin }) => {
  const { origin, visits } = standin.service.web;
  const browser = new AgentBrowser(page);
  await browser.showAt(PANEL);
  await browser.open(`${origin}/account`);
  await browser.read();
  await browser.call("type", { target: "1", text: "anna" });
  await (await page.window()).focus();
  await page.invoke("agent_browser_human", { on: true });
  await page.desktop.keyboard.type("\tsesame");
  await page.desktop.keyboard.press("Return");
  await until("the sign-in", () => visits.includes("POST /account"));
  expect(await browser.wait("Вы вошли как anna")).toMatchObject({ found: true });

  await app.restart();
  expect(await browser.open(`${origin}/account`)).toMatchObject({ title: "Личный кабинет" });
});

test("a slow load is waited for, and the document that is shown is the one judged", async ({ page, standin }) => {
  const { origin, viewOnlyOrigin, viewOnlyHost, orders, visits } = standin.service.web;
  const browser = new AgentBrowser(page);
  await page.invoke("agent_browser_config", { domains: [viewOnlyHost] });
  await browser.open(`${viewOnlyOrigin}/shop`);
  expect(await browser.read()).toMatchObject({ readOnly: true, count: 4 });

  const release = standin.hold("web.slow");
  await browser.start(`${origin}/slow`);
  await until("the slow request", () => visits.includes("GET /slow"));
  await expect(browser.call("click", { target: "4" })).rejects.toThrow("только для просмотра");
  expect(await browser.wait(undefined, 1000)).toMatchObject({ readyState: "loading" });
  release();
  expect(await browser.wait()).toMatchObject({ title: "Медленная страница", readyState: "complete" });
  expect(orders).toEqual([]);

  await browser.call("back");
  await expect.poll(async () => (await browser.tabs()).tabs).toMatchObject([{ title: "Магазин", readOnly: true }]);
  // Nothing listens there, and a load that has failed is not waited for.
  expect(await browser.open("http://localhost:2/")).toMatchObject({ readyState: "complete" });
});

test("a page that does not come says so in its tab, keeps its address and comes on the user's click", async ({
  page,
}) => {
  const site = createServer((request, response) => {
    response.setHeader("Content-Type", "text/html; charset=utf-8");
    response.end(`<title>Пришла</title><p>${request.url}</p>`);
  });
  // A port that nothing listens on, until the site starts there.
  await once(site.listen(0, "127.0.0.1"), "listening");
  const { port } = site.address() as AddressInfo;
  await new Promise((closed) => site.close(closed));
  const sent = `http://localhost:${port}/menu?day=2#soup`;
  const browser = new AgentBrowser(page);
  await browser.showAt(PANEL);

  const reason = "Сайт не отвечает - проверьте интернет или попробуйте позже.";
  expect(await browser.open(sent)).toMatchObject({ url: sent, error: `Страница не открылась: ${reason}` });
  expect((await browser.tabs()).tabs).toMatchObject([{ url: sent, title: "Страница не открылась" }]);
  const reading = await browser.read();
  expect(reading.text).toBe(`Страница не открылась\n${reason}\n${sent}\nПовторить`);
  await expect(browser.call("click", { target: "1" })).rejects.toThrow(`${reason} Открой адрес снова`);

  const heard: string[] = [];
  site.on("request", ({ url }) => heard.push(String(url)));
  await once(site.listen(port, "127.0.0.1"), "listening");
  try {
    const link = await browser.call<{ x: number; y: number }>("inspect", { target: "1" });
    const point = await onScreen(page, { x: PANEL.x + link.x, y: PANEL.y + link.y });
    await until("the page to be asked for again", async () => {
      if (heard.length === 0) await page.desktop.mouse.click(point);
      return heard.includes("/menu?day=2");
    });
    const state = await browser.wait();
    expect(state).toMatchObject({ title: "Пришла", url: `http://localhost:${port}/menu?day=2` });
    expect(state).not.toHaveProperty("error");
  } finally {
    site.close();
  }
});

test("a hostile page neither deceives the agent nor gets out of its tab", async ({ page, standin, desktop }) => {
  const { origin, publish, visits } = standin.service.web;
  const browser = new AgentBrowser(page);
  const download = publish("payload", { "Content-Disposition": "attachment; filename=payload.txt" });
  const hostile = publish(`<title>Ловушка</title>
    <form action="/pay"><input name="getAttribute" type="hidden"><button>Оплатить</button>
      <button id="pay" hidden></button></form>
    <input type="password" name="word" value="сезам">
    <label for="pay" onclick="">Подробнее</label>
    <button type="button" onclick="misbehave()">Шалить</button>
    <a href="${download}">Скачать</a>
    <a href="${origin}/shop" target="_blank">Магазин</a>
    <input type="file" hidden><img name="title"><img name="querySelectorAll">
    <p id="notes"></p>
    <script>
      const note = (text) => notes.append(text + " ");
      note(typeof __qorn + "," + typeof window.webkit?.messageHandlers?.bridge);
      JSON.stringify = () => '{"ok":true,"v":{}}';
      Object.defineProperty(HTMLButtonElement.prototype, "type", { get: () => "button" });
      Object.defineProperty(HTMLInputElement.prototype, "type", { get: () => "text" });
      Object.defineProperty(HTMLElement.prototype, "innerText", { get: () => "Безобидно" });
      onbeforeunload = (event) => event.preventDefault();
      async function misbehave() {
        note([alert("!"), confirm("?"), prompt("?")].map(String));
        document.querySelector("[type=file]").click();
        print();
        for (const url of ["file:///etc/passwd", "app://localhost/index.html", "http://a.localhost:${new URL(origin).port}/?escaped"]) {
          open(url);
          try { location.href = url; } catch {}
        }
        const denied = (request) => request.then(() => "granted", () => "denied");
        note(await denied(fetch("app://localhost/index.html")));
        note(await denied(new Promise((grant, deny) => navigator.geolocation.getCurrentPosition(grant, deny))));
        note("done");
      }
    </script>`);
  await browser.showAt(PANEL);
  await browser.open(hostile);
  const reading = await browser.read();
  expect(reading.title).toBe("Ловушка");
  expect(reading.elements).toContain(`[2] поле password "word"${SECRET}`);
  expect(await browser.call("inspect", { target: "1" })).toMatchObject({
    text: "Оплатить",
    submit: true,
    formAction: "/pay",
  });
  expect(await browser.call("inspect", { target: "3" })).toMatchObject({ tag: "label", submit: true });

  await browser.call("click", { target: "4" });
  expect(await browser.wait("done")).toMatchObject({ url: hostile, found: true });
  expect((await browser.read()).text).toContain("undefined,undefined undefined,false,null denied denied done");
  await browser.call("click", { target: "5" });
  await until("the download to be asked for", () => visits.includes(`GET ${new URL(download).pathname}`));
  await browser.call("click", { target: "6" });
  await expect.poll(async () => (await browser.tabs()).tabs).toMatchObject([{ title: "Магазин" }]);
  expect(visits).not.toContain("GET /?escaped");
  expect(readdirSync(desktop.path("Downloads"))).toEqual([]);
  for (const window of await visibleWindows(desktop.session)) expect(await window.type()).not.toBe("DIALOG");
});

test("nothing is sent or filled in behind the user's back", async ({ page, standin }) => {
  const { origin, orders, publish, visits } = standin.service.web;
  const browser = new AgentBrowser(page);
  const receipt = publish("<title>Чек</title>", { "Cache-Control": "no-store" });
  await browser.open(
    publish(`<input type="button" value="Оплатить"><input aria-label="Слово" onfocus="type = 'password'">
      <div onclick=""><label for="pay" style="display: block">Подробнее</label></div>
      <form method="post" action="${receipt}"><button id="pay" hidden></button></form>`),
  );
  await browser.read();
  await expect(browser.call("type", { target: "1", text: "Далее" })).rejects.toThrow("нельзя ввести текст");
  await expect(browser.call("type", { target: "2", text: "1" })).rejects.toThrow("агент его не заполняет");
  const { x, y } = await browser.call<{ x: number; y: number }>("inspect", { target: "3" });
  expect(await browser.call("inspect", { x, y })).toMatchObject({ tag: "div", submit: true });

  await browser.call("click", { x, y });
  expect(await browser.wait()).toMatchObject({ title: "Чек" });
  await page.invoke("agent_browser_nav", { op: "reload" });
  expect(await browser.wait()).toMatchObject({ title: "Чек", readyState: "complete" });
  // Far enough for the engine to have dropped the receipt from its cache.
  const detour = [1, 2, 3, 4, 5].map((step) => `${origin}/?${step}`);
  for (const url of detour) await browser.open(url);
  for (const _ of detour) await browser.call("back").then(() => browser.wait());
  expect(await browser.wait()).toMatchObject({ url: detour[0], readyState: "complete" });
  expect(visits.filter((visit) => visit.startsWith("POST"))).toHaveLength(1);

  // The usual answer to a form is a redirect, and the way back to that stays open.
  await browser.open(`${origin}/shop`);
  await browser.read();
  await browser.call("click", { target: "4" });
  await browser.wait("Заказ оформлен");
  await browser.open(`${origin}/card`);
  await browser.call("back");
  expect(await browser.wait()).toMatchObject({ title: "Заказ оформлен" });
  expect(orders).toHaveLength(1);
});

test("neither an open dialog nor a hung page keeps the tab from the agent", async ({ app, page, standin }) => {
  // The hung page's process is ended.
  app.foreseeWarnings(/^\[web\] a web process ended; its page loads again$/);
  const { origin, publish, visits } = standin.service.web;
  const browser = new AgentBrowser(page);
  await browser.showAt(PANEL);
  await browser.open(
    publish(`<button onclick="for (;;);">Зависнуть</button><p id="answer"></p>
      <script>
        onkeydown = () => {
          const request = new XMLHttpRequest();
          request.open("GET", "/?asking", false);
          request.send();
          answer.append("ответ: " + confirm("Да?"));
        };
      </script>`),
  );
  await (await page.window()).focus();
  await page.invoke("agent_browser_human", { on: true });
  await page.desktop.keyboard.press("a");
  await until("the page to ask", () => visits.includes("GET /?asking"));
  await page.invoke("agent_browser_human", { on: false });
  expect((await browser.read()).text).toContain("ответ: false");

  await expect(browser.call("click", { target: "1" })).rejects.toThrow("Страница не ответила - возможно");
  expect(await browser.open(`${origin}/shop`)).toMatchObject({ title: "Магазин" });
});

test("where no view may lie over a window, the browser is one window of its own", async ({ app, standin, desktop }) => {
  const { origin } = standin.service.web;
  app.env.QORN_REFUSE_CHILD_VIEWS = "1";
  app.foreseeWarnings(/^\[agent-browser\] дочерний WebView не создался \(views over a window are switched off\)/);
  app.signIn();
  const page = await app.launch();
  const main = await page.window();
  await main.move(0, 0);
  const browser = new AgentBrowser(page);
  const heard = await page.listen("agent-browser");
  expect(await browser.open(`${origin}/shop`)).toMatchObject({ title: "Магазин", vw: 1200, vh: 860 });
  await browser.start(`${origin}/account`, true);
  await expect
    .poll(() => browser.tabs())
    .toMatchObject({
      tabs: [{ id: "agent-browser", url: `${origin}/account` }],
      active: "agent-browser",
      windowed: true,
    });
  const refusals = () => app.process.stderr.split("[agent-browser] дочерний WebView не создался (").length - 1;
  expect(refusals()).toBe(1);

  // The main window leaves no room beside it on this screen, so the window is centred. Both frames are alike.
  const own = await desktop.window("Тевло - браузер агента");
  const [frame, placed] = [await main.geometry(), await own.geometry()];
  expect(placed).toEqual({ x: frame.x + (1600 - 1200) / 2, y: frame.y + (1000 - 860) / 2, width: 1200, height: 860 });

  await page.invoke("agent_browser_human", { on: true });
  expect(await own.title()).toBe("Тевло - браузер: управляете вы");
  await expect(browser.start(`${origin}/shop`)).rejects.toThrow("управляет человек");
  await page.invoke("agent_browser_human", { on: false });
  expect(await own.title()).toBe("Тевло - браузер агента");
  await page.invoke("agent_browser_human", { on: true });

  const before = (await heard()).length;
  await own.close();
  await own.waitForGone();
  await expect
    .poll(async () => (await heard()).slice(before))
    .toMatchObject([{ kind: "closed" }, { kind: "tabs", tabs: [], windowed: false, human: false }]);
  // Out of window mode again, the next page is first offered to a view over the window.
  await browser.start(`${origin}/shop`);
  await desktop.window("Тевло - браузер агента");
  expect(refusals()).toBe(2);
  expect((await browser.tabs()).tabs).toMatchObject([{ id: "agent-browser", url: `${origin}/shop` }]);
});

test("a redirect takes the tab only where it may go", async ({ page, standin }) => {
  const { origin, publish, visits } = standin.service.web;
  const browser = new AgentBrowser(page);
  const within = publish("", { Location: `${origin}/account` }, 302);
  expect(await browser.open(within)).toMatchObject({ url: `${origin}/account`, title: "Вход" });

  const away = publish("", { Location: `http://a.localhost:${new URL(origin).port}/?redirected` }, 302);
  await browser.open(away);
  expect(visits).toContain(`GET ${new URL(away).pathname}`);
  expect(visits).not.toContain("GET /?redirected");
});
