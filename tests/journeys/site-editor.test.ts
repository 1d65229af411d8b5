import { execFileSync } from "node:child_process";
import { picture } from "../../standin/samples/index.ts";
import { filesOf } from "../../standin/sites/files.ts";
import { firstSite } from "../../standin/sites/pages.ts";
import { expect, Key, test } from "./harness/index.ts";
import type { Page } from "./harness/page.ts";
import { openSite, previewOf, storeSite } from "./support/sites.ts";

const COMPOSER = /^Что поправить/;

/** The own widths of the pictures, which are 0 until they load. */
const pictureWidths = (site: Page) => site.evaluate(() => [...document.images].map((image) => image.naturalWidth));

async function addBlock(page: Page, label: string): Promise<void> {
  await page.byButton("Добавить блок").click();
  await page.bySelector("[role=menu]").byText(label).click();
}

test("a site is made from a template, grows by blocks and is taken away", async ({ page, standin, desktop }) => {
  const site = previewOf(page);
  await page.byButton("Сайты").click();
  await page.byButton(/Кафе и меню/).click();
  const goOn = standin.hold("chat.midway");
  const draw = standin.hold("site.picture");
  await page.byButton("Сделать сайт").click();
  await page.byText(/^Пишу .+…$/).waitFor();
  goOn();
  await page.byText("Рисую картинки для сайта…").waitFor();
  draw();
  await expect.poll(() => pictureWidths(site)).toEqual([640, 640]);
  await page.byButton("Отправить").waitFor();
  expect(await page.bySelector(".sb-file > span").texts()).toEqual(["index.html", "menu.html", "style.css", "app.js"]);
  expect(standin.received("POST /api/chat")).toHaveLength(1);
  expect(await site.bySelector("#year").text()).toMatch(/^© \d{4}$/);
  expect(await site.evaluate(() => getComputedStyle(document.body).backgroundColor)).toBe("rgb(251, 248, 243)");

  await site.byText("Посмотреть меню").click();
  await site.byText("Капучино").waitFor();
  expect(await page.byLabel("Страница").value()).toBe("menu.html");
  await page.byLabel("Страница").select("index.html");

  await page.byLabel(COMPOSER).type("ещё не дописал");
  await addBlock(page, "Форма заявки");
  await site.bySelector("[name=phone]").type("+79000000000", Key.ENTER);
  await site.byText("Спасибо! Скоро свяжемся с вами").waitFor();
  await page.byText(/^Это предпросмотр/).waitFor();

  await addBlock(page, "Галерея работ");
  await page.byButton("Продолжить").click();
  await site.byText("Галерея").waitFor();
  expect(await page.byLabel(COMPOSER).value()).toBe("ещё не дописал");

  await page.byButton(/^Переименовать/).click();
  await page.byLabel("Переименовать").fill("Зерно");
  await page.byLabel("Переименовать").type(Key.ENTER);
  await standin.waitFor("PATCH /api/chats/*");

  await page.byButton("Открыть в отдельном окне").click();
  await standin.waitFor("GET /drafts/*/style.css");
  await (await desktop.window("Зерно - предпросмотр")).close();

  const archive = desktop.path("site.zip");
  await page.bySelector(".sb-vbar").byButton("Код").click();
  await page.byButton("Скачать .zip").click();
  await desktop.dialogs.choose(archive);
  await page.byText("Архив сохранён").waitFor();
  const unzip = (...args: string[]) => execFileSync("unzip", args, { encoding: "utf8" });
  expect(unzip("-t", archive)).toContain("No errors detected");
  expect(unzip("-Z1", archive)).toBe("app.js\nindex.html\nmenu.html\nstyle.css\n");
  expect(unzip("-p", archive, "index.html")).toContain("<h2>Галерея</h2>");

  await page.byButton("Все сайты").click();
  await page.bySelector(".shx-row", "Зерно").byText("Черновик").waitFor();
});

test("a page is edited by hand, and its first version is brought back", async ({ page, standin, desktop }) => {
  const chat = storeSite(standin);
  const home = () => filesOf(standin.service, chat).get("index.html");
  const site = previewOf(page);
  const editBar = page.bySelector(".sb-editbar");
  await openSite(page);
  await page.byButton("Править").click();

  await site.bySelector("body[data-ve-on] h1").click();
  await site.bySelector("h1.ve-on").fill("Лучший кофе");
  await site.bySelector("h1.ve-on").type(Key.ENTER);
  await editBar.byText("Изменений: 1").waitFor();
  await editBar.byButton("Отменить").click();
  await site.bySelector("body[data-ve-on] h1", "Кофе, ради которого").click();
  await site.bySelector("h1.ve-on").fill("Кофе с собой");

  await site.byText("Посмотреть меню").click();
  await editBar.byLabel("Адрес").fill("tel:+79000000000");
  await editBar.byLabel("Адрес").type(Key.ENTER);

  await site.bySelector("#hall").click();
  await editBar.byButton("Заменить фото").click();
  await desktop.dialogs.choose(desktop.writeFile("Зал.PNG", picture({ width: 300, height: 200 })));
  await expect.poll(() => pictureWidths(site)).toEqual([300, 1]);

  await site.bySelector("#terrace").click();
  await editBar.byButton("Сгенерировать").click();
  await page.byText("Что нарисовать (формат 16:9) - 4 кр., осталось 2600").waitFor();
  await page.byButton("Нарисовать за 4 кр.").click();
  await editBar.byButton("Перегенерировать").waitFor();

  await site.bySelector(".note").click();
  await editBar.byText("Текст").waitFor();
  await editBar.byButton("Убрать").click();

  // The code view takes the frame away; the pending edits must be in the one that comes back.
  await page.bySelector(".sb-vbar").byButton("Код").click();
  await page.byButton("Править").click();
  await site.byText("Кофе с собой").waitFor();
  await page.byLabel(COMPOSER).type("Добавь цены", Key.ENTER);
  await page.byText("Сначала сохраните или отмените правки на странице").waitFor();

  standin.refuse("POST /api/sites/edit", 503, "Сервис занят");
  await editBar.byButton("Сохранить").click();
  await page.byText("Сервис занят").waitFor();
  await editBar.byButton("Сохранить").click();
  await page.byText("Правка вручную: главная, изменений 5").waitFor();
  expect(home()).toContain('<a class="button" href="tel:+79000000000">');
  expect(home()).toMatch(/src="img\/foto-\w+\.png"/);
  expect(home()).not.toMatch(/data-ve|class="note"/);

  await page.byButton("Все сайты").click();
  await openSite(page);
  await site.byText("Кофе с собой").waitFor();
  await expect.poll(() => pictureWidths(site)).toEqual([300, 640]);

  await page.byButton("История").click();
  await page.byButton("Посмотреть").click();
  await site.byText(/^Кофе, ради которого/).waitFor();
  await page.byButton("Вернуть эту версию").click();
  await desktop.dialogs.accept();
  await page
    .bySelector(".sb-pub")
    .byText(/^Вручную: Возврат к версии от/)
    .waitFor();
  expect(home()).toBe(firstSite().get("index.html"));
});

const HOSTILE_PAGE = `<body>
<p id="text">Первая</p><button id="button">Купить</button><a id="link" href="../index">Домой</a>
<a href="https://example.com/asked" onclick="for (const n of [1, 2]) parent.postMessage({ qornOpen: 'https://example.com/' + n }, '*')">Наружу</a>
<script>
  try { document.body.dataset.reached = String(parent.localStorage.length); } catch { document.body.dataset.reached = "no"; }
  parent.postMessage({ qornOpen: "file:///etc/passwd" }, "*");
  parent.postMessage({ qornOpen: "https://example.com/unasked" }, "*");
  parent.postMessage({ ve: "text", i: 2, html: '<img src="x" onerror="top.pwned = 1">Домой' }, "*");
  addEventListener("load", () => {
    try { webkit.messageHandlers.bridge.postMessage(' 1 ["plugin:opener|open_url",{"url":"https://example.com/bridge"}]'); } catch {}
    open("https://example.com/popup");
    try { top.location.href = "https://example.com/top"; } catch {}
    location.href = "https://example.com/away";
  });
</script></body>`;

test("the frame takes real keys, and its scripts reach nothing of ours", async ({ app, page, standin, desktop }) => {
  app.foreseeWarnings(
    /^about:srcdoc:[\d:]+ CONSOLE \w+ ERROR /,
    /^\[bridge\] refused a call in main that is not its page's own$/,
  );
  const chat = storeSite(standin, new Map([["blog/post.html", HOSTILE_PAGE]]));
  const site = previewOf(page);
  await openSite(page);
  await site.byText("Домой").click();
  await page.byText("Страницы index.html пока нет - попросите её сделать").waitFor();
  expect(await site.bySelector("body").attribute("data-reached")).toBe("no");
  // A click in the frame follows one in the composer, whose field the page still names as focused.
  await page.byLabel(COMPOSER).click();
  await site.byText("Наружу").click();
  await expect.poll(() => desktop.opened()).toEqual(["https://example.com/asked"]);

  await page.byButton("Править").click();
  await site.bySelector("[data-ve-on] #text").click();
  await page.press("End", "Return", "a");
  await site.bySelector("#button").click();
  await page.byText("Кнопка").waitFor();
  await page.press("End", "space", "b");
  await site.byText("Купить b").waitFor();
  await page.byButton("Сохранить").click();
  await page.byText("Сохранено").waitFor();

  expect(filesOf(standin.service, chat).get("blog/post.html")).toContain(
    '<p id="text">Первая<br>a</p><button id="button">Купить b</button><a id="link" href="../index"><img src="x">Домой</a>',
  );
  expect(await page.evaluate(() => "pwned" in window)).toBe(false);
  expect(await site.evaluate(() => location.href)).toBe("about:srcdoc");
  expect(await desktop.opened()).toEqual(["https://example.com/asked"]);
});

const TEXTS_PAGE = `<body>
<p><strong id="bold">Жирное</strong> слово</p>
<div id="mixed"><svg width="8" height="8"></svg>Своё со значком</div>
<ul><li id="item">Пункт</li></ul>
<h2 id="head">Заголовок</h2>
<p id="same">Как было</p>
</body>`;

test("a click edits the smallest text around it, and keys and pastes stay plain", async ({
  page,
  standin,
  desktop,
}) => {
  const chat = storeSite(standin, new Map([["index.html", TEXTS_PAGE]]));
  const site = previewOf(page);
  const editBar = page.bySelector(".sb-editbar");
  await openSite(page);
  await page.byButton("Править").click();

  await site.bySelector("[data-ve-on] #bold").click();
  expect(await site.bySelector(".ve-on").attribute("id")).toBe("bold");
  await page.press("End", "exclam", "Return");
  expect(await site.bySelector(".ve-on").count()).toBe(0);

  await site.bySelector("#mixed").click();
  await editBar.byText(/^Нажмите на текст/).waitFor();
  await site.bySelector("#same").click();
  await site.bySelector("#head").click();
  await page.press("End", "Return");
  await editBar.byText("Изменений: 1").waitFor();

  await site.bySelector("#item").click();
  await desktop.clipboard.write("а\nб");
  await page.press("End", "ctrl+v", "Escape");
  await editBar.byText("Изменений: 2").waitFor();
  await editBar.byButton("Сохранить").click();
  await page.byText("Сохранено").waitFor();

  const saved = filesOf(standin.service, chat).get("index.html");
  expect(saved).toContain('<p><strong id="bold">Жирное!</strong> слово</p>');
  expect(saved).toContain('<li id="item">Пункта<br>б</li>');
  expect(saved).toContain('<h2 id="head">Заголовок</h2>\n<p id="same">Как было</p>');
});
