import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, symlinkSync } from "node:fs";
import { join } from "node:path";
import { chatsOf } from "../../standin/chat/index.ts";
import { asBlocks } from "../../standin/sites/files.ts";
import { expect, Key, type Page, type Standin, test } from "./harness/index.ts";
import { ask, composerOf, openChat } from "./support/chat.ts";
import { editorOf, openCodePage, openFile } from "./support/code.ts";

const attached = async (page: Page) => (await page.bySelector(".composer .att").texts()).map((text) => text.trim());
const editorText = (page: Page) => editorOf(page).evaluate((editor) => editor.textContent);
const isMaximized = (page: Page) => page.invoke("plugin:window|is_maximized");
const output = (page: Page) => page.bySelector(".ide-out > p").texts();
const stored = (page: Page) => page.evaluate(() => ({ ...localStorage }) as Record<string, string>);

function answerWithFiles(standin: Standin, files: Record<string, string>) {
  chatsOf(standin.service).answerNext(`Готово.\n\n${asBlocks(new Map(Object.entries(files)))}`);
}

/** Types at the end of the open file, with real keys. */
async function append(page: Page, ...keys: string[]) {
  await editorOf(page).click();
  for (const key of ["ctrl+End", ...keys]) await page.press(key);
}

test("a linked folder gets only what the user accepts or saves, and a draft outlives a restart", async ({
  app,
  page,
  desktop,
  standin,
}) => {
  const root = desktop.path("Мой проект");
  const outside = desktop.path("outside");
  const files = {
    "a.js": "let a = 1",
    "lib/b.js": "let b = 1",
    "notes.txt": "one\r\ntwo",
    "logo.png": "",
    "dist/c.js": "",
  };
  for (const [path, text] of Object.entries(files)) desktop.writeFile(join("Мой проект", path), text);
  mkdirSync(outside);
  symlinkSync(outside, join(root, "link"));
  const onDisk = (path: string) => readFileSync(join(root, path), "utf8");

  await openCodePage(page);
  await page.bySelector(".ide-start-btn").click();
  await desktop.dialogs.choose(root);
  await page.byText("Мой проект: 3 файла").waitFor();
  expect(await attached(page)).toEqual(["a.js", "lib/b.js", "notes.txt"]);

  // What is typed before the chat has an id stays when it gets one.
  await openFile(page, "notes.txt");
  await append(page, "3");
  await composerOf(page).type(Key.ENTER);
  await page.bySelector(".a-msg:not(.live)", "есть такие файлы").waitFor();
  await page.byLabel("Не сохранено").waitFor();

  await openFile(page, "a.js");
  answerWithFiles(standin, { "a.js": "let a = 2" });
  await ask(page, "Поправь первый");
  await page.byText("Изменения от модели: v1 → v2").waitFor();
  await page.byButton("Отклонить").click();
  await expect.poll(() => editorText(page)).toBe("let a = 1");
  await expect.poll(() => attached(page)).toEqual(["a.js"]);

  answerWithFiles(standin, { "lib/b.js": "let b = 2", "link/escape.js": "escaped", "new/deep/d.js": "let d" });
  await ask(page, "Поправь второй");
  await page.byButton("Принять и записать в папку").click();
  await desktop.dialogs.accept();
  await expect.poll(() => editorText(page)).toBe("let b = 2");
  await page.byButton("Записать изменения в папку (2)").click();
  await desktop.dialogs.accept();
  await page.byButton("Записать изменения в папку (1)").waitFor();

  // The undo history has outlived the other tabs.
  await openFile(page, "notes.txt");
  await append(page, "ctrl+z", "4", "ctrl+s");
  await page.byText("Сохранено в папку и для модели: notes.txt").waitFor();
  expect(["a.js", "lib/b.js", "new/deep/d.js", "notes.txt"].map(onDisk)).toEqual([
    "let a = 1",
    "let b = 2",
    "let d",
    "one\r\ntwo4",
  ]);
  expect(readdirSync(outside)).toEqual([]);

  await page.press("ctrl+a");
  const { x, y } = await page.bySelector(".ide-tab", "d.js").centre();
  await desktop.session.run("xdotool", "mousemove", Math.round(x), Math.round(y), "click", 2);
  await page.bySelector(".ide-tab", "d.js").waitForGone();
  await page.press("ctrl+l");
  await expect.poll(() => composerOf(page).value()).toBe("notes.txt:1-2\n```txt\none\ntwo4\n```\n");
  expect(Object.keys(await stored(page)).filter((key) => key.endsWith("_new"))).toEqual([]);

  await app.restart();
  await openCodePage(page);
  await page.byButton("История").click();
  await page.bySelector(".cs-past").click();
  await page.byText("Мой проект - Тевло Код").waitFor();
  await expect.poll(() => attached(page)).toEqual(["notes.txt"]);
  await page.byButton("Записать изменения в папку (1)").waitFor();
  await ask(page, "Что скажешь?");
  expect((await standin.waitFor("POST /api/chat", 4)).json).toMatchObject({
    code: true,
    attachments: [{ name: "notes.txt", text: "one\r\ntwo4" }],
  });
  await page.bySelector(".ide-status").byText("Готово").waitFor();

  await openFile(page, "notes.txt");
  await append(page, "5", "ctrl+s");
  await expect.poll(() => onDisk("notes.txt")).toBe("one\r\ntwo45");
});

test("a private repository is searched, run, packed and published", async ({ app, page, desktop, standin }) => {
  app.foreseeWarnings(
    // The probe's call from its worker.
    /^\[bridge\] refused a call in main that is not its page's own$/,
    // The refused runtime, whose worker fails as a whole.
    /CONSOLE SECURITY ERROR Origin app:\/\/localhost is not allowed by Access-Control-Allow-Origin\. Status code: 503$/,
    /^blob:app:\/\/localhost\/[\w-]+:[\d:]+ CONSOLE JS ERROR TypeError: Load failed$/,
  );
  async function run(path: string) {
    await openFile(page, path);
    await page.byLabel("Запустить файл").click();
  }

  await openCodePage(page);
  await expect.poll(() => isMaximized(page)).toBe(true);
  await page.byLabel("Ссылка на GitHub").type(" https://github.com/anna/private-cafe/ ", Key.ENTER);
  await page.byText(/^Репозиторий не найден/).waitFor();
  await page.byButton("Закрытый репозиторий").click();
  await page.byLabel("Токен GitHub").type("secret-42", Key.ENTER);
  await page.byText("anna/private-cafe: 9 файлов, пропущено 3 (сборка, зависимости, не код)").waitFor();
  const probe = `fetch("app://localhost/bridge", { method: "POST", body: "{}" }).then(({ ok }) => ok, () => false)
  .then((ok) => { console.log(ok, typeof __qorn); throw new Error("Упало") })`;
  answerWithFiles(standin, { "tools/probe.js": probe });
  await composerOf(page).type(Key.ENTER);
  await page.bySelector(".a-msg:not(.live) .file-card").waitFor();
  expect(JSON.stringify(await stored(page))).not.toContain("secret-42");

  await page.press("ctrl+shift+f");
  await page.byLabel("Найти во всех файлах").type("СРЕДНИЙ");
  await page.bySelector(".ide-hit", "tools/report.js:2").click();
  await page.bySelector(".cm-activeLine", "Средний чек").waitFor();
  await page.byLabel("Запустить файл").click();
  await expect.poll(() => output(page)).toEqual(["▶ tools/report.js", "Средний чек: 200", "Готово"]);

  await page.press("ctrl+p");
  await page.byLabel("Имя файла").type("s");
  await page.byLabel("Имя файла").fill("ENDLESS");
  await page.byLabel("Имя файла").type(Key.ENTER);
  await page.byLabel("Файлы проекта").click();
  await page.byLabel("Запустить файл").click();
  await expect.poll(() => page.bySelector(".ide-out > p").count()).toBe(801);
  await page.byButton("■ Стоп").click();
  await expect.poll(async () => (await output(page)).at(-1)).toBe("Остановлено");

  await run("tools/probe.js");
  await expect
    .poll(() => output(page))
    .toEqual(["▶ tools/probe.js", "false undefined", "Error: Упало (строка 2)", "Готово"]);

  standin.refuse("GET /pyodide/*/full/pyodide.js", 503, "Недоступно");
  await run("app/main.py");
  await page.byText(/^Не удалось загрузить Python/).waitFor();
  // A runtime file that is not the known build never runs.
  const tampered = { headers: { "Access-Control-Allow-Origin": "*" }, text: "var _createPyodideModule = () => {};" };
  standin.script("GET /pyodide/*/full/pyodide.asm.js", { reply: tampered });
  await run("app/main.py");
  await expect
    .poll(() => output(page))
    .toEqual([
      "▶ app/main.py",
      expect.stringMatching(/^Загружаем Python/),
      "pyodide.asm.js: не та сборка Python, запуск отменён",
      "Готово",
    ]);
  await run("app/main.py");
  await expect
    .poll(() => output(page), { timeout: 120_000 })
    .toEqual(["▶ app/main.py", expect.stringMatching(/^Загружаем Python/), "Выручка: 400", "Готово"]);
  await openFile(page, "app/prices.py");
  await append(page, "asterisk", "2");
  await run("app/main.py");
  await expect.poll(() => output(page)).toEqual(["▶ app/main.py", "Выручка: 800", "Готово"]);

  await run("script.js");
  const preview = page.frame(".ide-preview");
  await page.bySelector(".ide-preview").waitFor();
  await preview.byButton("0").click();
  await preview.byButton("1").waitFor();
  expect(await page.bySelector(".ide-preview").attribute("sandbox")).toBe("allow-scripts allow-forms allow-modals");
  await page.evaluate(() => postMessage({ __qorn: 1, k: "out", s: "Чужое" }, "*"));
  await page.byLabel("Развернуть панель на всю высоту").click();
  await page.bySelector(".ide-term-tab").click();
  await expect
    .poll(() => output(page))
    .toEqual([
      "▶ script.js",
      "script.js работает внутри страницы - открываем index.html",
      'Страница готова {"cups":0}',
    ]);

  const dragBy = async (label: string, dx: number, dy: number) => {
    const from = await page.byLabel(label).centre();
    await desktop.mouse.drag(from, { x: from.x + dx, y: from.y + dy });
  };
  await dragBy("Граница панели проекта", -200, 0);
  await dragBy("Граница ассистента кода", 300, 0);
  await dragBy("Граница панели вывода", 0, 2000);
  await expect
    .poll(() => stored(page))
    .toMatchObject({ qorn_ide_side: "160", qorn_ide_chat: "340", qorn_ide_term_h: "90", qorn_ide_term_max: "0" });
  await page.byLabel("Граница панели вывода").doubleClick();
  await expect.poll(() => stored(page)).not.toHaveProperty("qorn_ide_term_h");

  const archive = desktop.path("project.zip");
  await page.byLabel("Скачать проект архивом .zip").click();
  await desktop.dialogs.choose(archive);
  await page.byText("Архив сохранён").waitFor();
  const unzip = (...args: string[]) => execFileSync("unzip", args, { encoding: "utf8" });
  expect(unzip("-Z1", archive).trim().split("\n")).toHaveLength(10);
  expect(unzip("-p", archive, "tools/probe.js")).toBe(probe);

  await page.byButton("Опубликовать").click();
  const dialog = page.bySelector("[role=dialog]");
  await dialog.byLabel("moy-salon").fill("cups");
  await dialog.byText("Свободен").waitFor();
  await dialog.byButton("Опубликовать").click();
  await dialog.byButton("Снять с публикации").waitFor();
  expect(await standin.visit(`${standin.service.siteOrigin}/sites/cups/`)).toContain("Счётчик чашек");

  await page.press("Escape");
  await page.byButton("Новый проект").click();
  await page.byText(/^Проект пуст/).waitFor();
  expect(await isMaximized(page)).toBe(true);
  await page.byButton("Чаты").click();
  await expect.poll(() => isMaximized(page)).toBe(false);
});

test("a project gives its chats files and an instruction, and they outlive it", async ({ page, desktop, standin }) => {
  const openProjects = () => page.bySelector("nav.rail").byButton("Проекты").click();
  await openProjects();
  await page.byText("Пока нет проектов").waitFor();
  await page.byButton("Новый проект").click();
  await page.byLabel("Например, Курсовая по экономике").type("Студия", Key.ENTER);
  const instruction = page.byLabel("Инструкция");
  await instruction.type("Отвечай по прайсу");
  await page.byButton("Добавить файлы").click();
  await desktop.dialogs.choose(desktop.writeFile("прайс.txt", "x".repeat(1536)));
  await page.bySelector(".pj-row", "прайс.txt").byText("2 КБ").waitFor();
  expect(standin.received("PATCH /api/projects/*").map(({ json }) => json)).toEqual([
    { instructions: "Отвечай по прайсу" },
  ]);

  // The reload after an upload leaves alone what is typed and not saved.
  const finishUpload = standin.script("POST /api/projects/*/files", { hold: true });
  await page.bySelector(".pj-drop").dropFiles(desktop.writeFile("договор.md", "# Договор"));
  await page.byButton("Загружаем…").waitFor();
  await instruction.fill("Отвечай вежливо");
  finishUpload();
  await page.byText("2 из 40").waitFor();
  expect(await instruction.value()).toBe("Отвечай вежливо");

  await page.byButton("Чат в проекте").click();
  await page.byText("Чат в проекте: модель видит файлы и инструкцию проекта.").waitFor();
  await ask(page, "Сколько стоит логотип?");
  await page.byButton("Ответить заново").waitFor();
  const [chat] = chatsOf(standin.service).rows.all();
  expect((await standin.waitFor("POST /api/chat")).json).toMatchObject({ projectId: expect.any(String) });

  await openProjects();
  await page.byText("2 файла · 1 чат").waitFor();
  await page.byText("2 файла · 1 чат").click();
  await page.bySelector(".pj-row", "Сколько стоит логотип?").waitFor();
  await page.bySelector(".pj-row", "прайс.txt").byLabel("Удалить файл").click();
  await desktop.dialogs.accept();
  await page.byText("1 из 40").waitFor();
  await page.byButton("Удалить проект").click();
  await desktop.dialogs.accept();
  await page.byText("Пока нет проектов").waitFor();

  await openChat(page, chat?.id ?? "");
  await page.bySelector(".bubble", "Сколько стоит логотип?").waitFor();
});

test("the projects and a code chat's files are never reported absent while the service refuses or is away", async ({
  page,
  standin,
}) => {
  const refusal = { reply: { status: 500, json: { error: "Сервис недоступен" } }, times: "always" as const };
  const chats = chatsOf(standin.service);
  const chat = chats.create(standin.user.account, { kind: "code", title: "Змейка" });
  const question = chats.addMessage(chat, { role: "user", content: "Сделай игру" });
  const content = asBlocks(new Map([["src/game.js", "let score = 0"]]));
  chats.addMessage(chat, { role: "assistant", content, group_id: question.id });

  // A project, so that an empty list would be a lie.
  await page.bySelector("nav.rail").byButton("Проекты").click();
  await page.byButton("Новый проект").click();
  await page.byLabel("Например, Курсовая по экономике").type("Курсовая", Key.ENTER);
  await page.byLabel("Инструкция").waitFor();
  const release = standin.script("GET /api/projects", refusal);
  await page.byButton("Все проекты").click();
  await page.byText("Сервис недоступен").waitFor();
  const saysNoProjects = () => page.byText("Пока нет проектов").count();
  expect(await saysNoProjects()).toBe(0);

  release();
  await standin.goOffline();
  await page.bySelector(".v-fail").byButton("Повторить").click();
  await page.bySelector(".v-fail", "Нет связи с сервером - проверьте интернет").waitFor();
  expect(await saysNoProjects()).toBe(0);
  await standin.goOnline();
  // Once a request reaches the service again, what failed loads by itself.
  await page.bySelector(".net-banner").waitForGone();
  await page.byText("0 файлов · 0 чатов").waitFor();

  // The files of a code chat come from its messages.
  const files = page.bySelector(".ide-side");
  const saysEmpty = () => page.byText(/^Проект пуст|^Откройте папку, клонируйте/).count();
  const releaseChat = standin.script(`GET /api/chats/${chat.id}`, refusal);
  await openCodePage(page);
  await page.byButton("История").click();
  await page.bySelector(".cs-past", "Змейка").click();
  await files.byText("Сервис недоступен").waitFor();
  expect(await saysEmpty()).toBe(0);

  releaseChat();
  await standin.goOffline();
  await files.byButton("Повторить").click();
  await files.byText("Нет связи с сервером - проверьте интернет").waitFor();
  expect(await saysEmpty()).toBe(0);
  await standin.goOnline();
  await page.bySelector(".net-banner").waitForGone();
  await files.bySelector('.ide-file[title="src/game.js"]').waitFor();
  expect(await saysEmpty()).toBe(0);
});
