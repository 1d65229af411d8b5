import { existsSync, readdirSync, readFileSync } from "node:fs";
import { describe } from "vitest";
import { chatsOf } from "../../standin/chat/index.ts";
import { clip } from "../../standin/samples/index.ts";
import { sitesOf } from "../../standin/sites/hosts.ts";
import { allJobs } from "../../standin/video/jobs.ts";
import { type App, expect, type Locator, type Page, type Standin, test } from "./harness/index.ts";
import { processTree } from "./harness/processes.ts";
import { transfer } from "./harness/transfer.ts";
import { ask, composerOf, newChat, openChat, pendingPicture } from "./support/chat.ts";
import { openSite, storeSite } from "./support/sites.ts";
import { openTab } from "./support/video.ts";
import { showAt } from "./support/window.ts";

const ANSWER = "Сначала одно, потом другое, а в самом конце третье, и на этом ответ кончается.";

const answers = async (page: Page) =>
  (await page.bySelector(".a-msg:not(.live) .md").texts()).map((text) => text.trim());
const history = (page: Page) => page.bySelector(".hist-row .ellipsis").texts();
const isSignedIn = (page: Page, standin: Standin) =>
  page.bySelector(`.rail-acc[title^="${standin.user.account.name}"]`).waitFor();

/** A picture in a chat of its own that the service is still drawing: opening the chat starts following it. */
async function pendingPictureOpen(page: Page, standin: Standin): Promise<() => void> {
  const { chat, finish } = pendingPicture(standin);
  await openChat(page, chat.id);
  await page.bySelector(".ri-badge", "1").waitFor();
  return finish;
}

/** An answer that has shown its first words and waits for the result to write the rest. */
async function answerHalfWay(page: Page, standin: Standin, question = "Что сначала?"): Promise<() => void> {
  chatsOf(standin.service).answerNext(ANSWER);
  const release = standin.hold("chat.midway");
  await newChat(page);
  await ask(page, question);
  await page.bySelector(".a-msg .md", "Сначала").waitFor();
  return release;
}

/**
 * The data folder holds only whole files: every JSON file parses and the token is kept. A file is written as a temporary
 * that then takes its place, so a kill in between leaves the temporary beside the whole old file until the file is next
 * written: after a kill such a one may stand, and no other temporary ever.
 */
function expectWholeFiles(app: App, token: string, { killed = false } = {}): void {
  const names = readdirSync(app.dataPath());
  const replaces = (temporary: string) =>
    [".json", ""].some((extension) => names.includes(temporary.replace(/\.tmp$/, extension)));
  expect(names.filter((name) => name.endsWith(".tmp") && !(killed && replaces(name)))).toEqual([]);
  for (const name of names.filter((name) => name.endsWith(".json")))
    expect(() => JSON.parse(readFileSync(app.dataPath(name), "utf8")), name).not.toThrow();
  expect(existsSync(app.dataPath("session")) && readFileSync(app.dataPath("session"), "utf8")).toBe(token);
}

test("an answer, an upload and a generation outlive the service going away, and end when it is back", async ({
  app,
  page,
  desktop,
  standin,
}) => {
  await isSignedIn(page, standin);
  const finishPicture = await pendingPictureOpen(page, standin);
  const finishAnswer = await answerHalfWay(page, standin);
  const path = desktop.writeFile("Documents/отчёт.pdf", Buffer.alloc(3 * 1024 * 1024, "отчёт"));
  // A file that the user has chosen may be sent.
  await Promise.all([page.invoke("plugin:dialog|open", { title: "" }), desktop.dialogs.choose(path)]);
  const upload = { url: "/api/upload", token: standin.user.token, path, id: "up-1", form: { name: "отчёт.pdf" } };
  standin.script("POST /api/upload", { hold: { afterBytes: 0 } });
  const uploading = await transfer(page, "upload_file", upload);
  await standin.waitFor("POST /api/upload");

  await standin.goOffline();
  await expect(uploading()).rejects.toThrow(/связ/i);
  await page.bySelector(".net-banner", "Нет связи").waitFor();

  await standin.goOnline();
  finishAnswer();
  finishPicture();
  await page.bySelector(".net-banner").waitForGone();
  await expect.poll(() => answers(page)).toContain(ANSWER);
  await expect.poll(() => desktop.badge()).toBe(0);
  await expect.poll(() => history(page)).toEqual(["Что сначала?", "Кот"]);
  const sent = await (await transfer<{ body: string }>(page, "upload_file", upload))();
  expect(JSON.parse(sent.reply.body)).toMatchObject({ name: "отчёт.pdf" });
  await isSignedIn(page, standin);
  expectWholeFiles(app, standin.user.token);
});

const crashes = (app: App) => app.log.match(/\[crash[^\]]*\].*/g) ?? [];

/** What of the screen lies under the notice rows: every control or text whose visible part meets one of them. */
const coveredByNotices = (page: Page) =>
  page.evaluate(() => {
    const rows = [...document.querySelectorAll(".notice-row")].map((row) => row.getBoundingClientRect());
    const visiblePart = (element: Element) => {
      let { left, top, right, bottom } = element.getBoundingClientRect();
      for (let box = element.parentElement; box; box = box.parentElement) {
        if (getComputedStyle(box).overflow === "visible") continue;
        const clip = box.getBoundingClientRect();
        [left, top, right, bottom] = [
          Math.max(left, clip.left),
          Math.max(top, clip.top),
          Math.min(right, clip.right),
          Math.min(bottom, clip.bottom),
        ];
      }
      return { left, top, right, bottom };
    };
    const meets = (box: { left: number; top: number; right: number; bottom: number }) =>
      box.right > box.left &&
      box.bottom > box.top &&
      rows.some((row) => box.left < row.right && box.right > row.left && box.top < row.bottom && box.bottom > row.top);
    return [...document.querySelectorAll(".frame-body :is(button, input, textarea, a, p, b, h1, h2, span)")]
      .filter((element) => element.getClientRects().length > 0 && meets(visiblePart(element)))
      .map((element) => element.textContent?.trim() || element.outerHTML.slice(0, 60));
  });

test("at the smallest size the offline pill and a toast take room of their own, and the pill goes with the first reply", async ({
  page,
  standin,
}) => {
  await showAt(page, 720, 480);

  await standin.goOffline();
  await ask(page, "Есть кто?");
  await page.bySelector(".net-banner", "Нет связи").waitFor();
  await page.bySelector(".toast").waitFor();
  expect(await coveredByNotices(page)).toEqual([]);
  // The rail keeps every section above the account button in the room that the notices leave it.
  const hiddenSections = () =>
    page.evaluate(() => {
      const foot = document.querySelector(".rail-foot")?.getBoundingClientRect();
      return [...document.querySelectorAll(".rail .ri")]
        .filter((item) => foot && item.getBoundingClientRect().bottom > foot.top + 1)
        .map((item) => item.getAttribute("aria-label") ?? item.textContent);
    });
  expect(await hiddenSections()).toEqual([]);
  // While it probes, its button is disabled, and must still read on the pill's red.
  const inks = await page.evaluate(() => {
    const button = document.querySelector(".net-banner > button");
    button?.setAttribute("disabled", "");
    const disabled = button && getComputedStyle(button).color;
    button?.removeAttribute("disabled");
    return [disabled, getComputedStyle(document.querySelector(".net-banner") ?? document.body).color];
  });
  expect(inks[0]).toBe(inks[1]);

  await standin.goOnline();
  const probes = standin.received("GET /api/health").length;
  await ask(page, "А теперь?");
  await page.bySelector(".net-banner").waitForGone();
  expect(standin.received("GET /api/health").length).toBe(probes);
});

test("refusals and rubbish from the service leave the window, the session and the stored files whole", async ({
  app,
  page,
  standin,
}) => {
  const chats = chatsOf(standin.service);
  chats.addMessage(chats.create(standin.user.account, { title: "Прежний" }), { role: "user", content: "Вопрос" });
  await page.reload();
  await expect.poll(() => history(page)).toEqual(["Прежний"]);

  const rubbish = [
    { status: 500, text: "<html>Internal Server Error</html>" },
    { status: 200, text: '{"chats": [{"id": "x", "tit' },
    { json: { chats: "много", user: 42, plan: [] } },
    { json: { chats: [null, 7, { id: 8 }], user: { id: null, name: 5 }, quota: "нет" } },
  ];
  for (const reply of rubbish) {
    const releases = ["GET /api/me", "GET /api/chats"].map((route) =>
      standin.script(route, { reply, times: "always" }),
    );
    const asked = standin.received("GET /api/chats").length;
    await page.reload();
    await standin.waitFor("GET /api/chats", asked + 1);
    await composerOf(page).waitFor();
    await isSignedIn(page, standin);
    expect(await history(page), JSON.stringify(reply)).toEqual(["Прежний"]);
    expect(crashes(app)).toEqual([]);
    for (const release of releases) release();
  }
  // The cache is saved a moment after its last change.
  const cached = () => (existsSync(app.dataPath("cache.json")) ? readFileSync(app.dataPath("cache.json"), "utf8") : "");
  await expect.poll(cached).toContain("Прежний");
  const { chats: list, me } = JSON.parse(cached());
  expect([list.map(({ title }: { title: string }) => title), me.user.id]).toEqual([
    ["Прежний"],
    standin.user.account.id,
  ]);
  expectWholeFiles(app, standin.user.token);
});

test("a refused, a broken and a garbled answer leave the chat usable", async ({ app, page, standin }) => {
  const garbled = [
    { status: 500, text: "<html>Internal Server Error</html>" },
    { text: 'не JSON\n{"e": "start", "id": "a1", "mod' },
    {
      events: [
        { e: "chat", chatId: 5, isNew: "да", questionId: [] },
        { e: "start", id: 7, model: null },
        { e: "text", id: 7, t: { много: 1 } },
        { e: "sources", id: 7, s: "нет" },
        { e: "media", id: 7, media: 3 },
        { e: "title", chatId: null, title: 9 },
        { e: "done", id: 7 },
      ],
    },
  ];
  await composerOf(page).waitFor();
  for (const [index, reply] of garbled.entries()) {
    standin.script("POST /api/chat", { reply });
    await ask(page, "Как дела?");
    await standin.waitFor("POST /api/chat", index + 1);
    await composerOf(page).waitFor();
  }
  chatsOf(standin.service).answerNext(ANSWER);
  await newChat(page);
  await ask(page, "Что сначала?");
  await expect.poll(() => answers(page)).toEqual([ANSWER]);
  expect(crashes(app)).toEqual([]);
  await isSignedIn(page, standin);
});

/** The chat that holds a question, whose own window shows it. */
function chatOf(standin: Standin, question: string): string {
  const [asked] = chatsOf(standin.service).messages.where({ role: "user", content: question });
  if (!asked) throw new Error(`No chat holds the question "${question}"`);
  return asked.chatId;
}

test("an answer goes on through a killed web process and a killed application, and the files stay whole", async ({
  app,
  page,
  desktop,
  standin,
}) => {
  // Every view of the killed process says so once.
  app.foreseeWarnings(/^\[web\] a web process ended; its page loads again$/);
  await isSignedIn(page, standin);
  const finishAnswer = await answerHalfWay(page, standin);
  const finishUpload = standin.script("POST /api/upload", { hold: { afterBytes: 0 } });
  await page.byButton(/^Прикрепить/).click();
  await desktop.dialogs.choose(desktop.writeFile("Documents/план.pdf", Buffer.alloc(6 * 1024 * 1024, "план")));
  await standin.waitFor("POST /api/upload");
  const [engine, ...others] = processTree(app.process.pid).filter(({ name }) => name.startsWith("WebKitWeb"));
  expect(others).toEqual([]);
  process.kill(engine?.pid ?? 0, "SIGKILL");

  // The driver loses the pages of a killed web process, so it takes hold again once they have loaded.
  await standin.waitFor("GET /api/chats", 2);
  const reloaded = await app.attach();
  await composerOf(reloaded).waitFor();
  await isSignedIn(reloaded, standin);
  await openChat(reloaded, chatOf(standin, "Что сначала?"));
  await reloaded.bySelector(".a-msg .md", "Сначала").waitFor();
  // The upload's reply goes to a page that is gone.
  finishUpload();
  finishAnswer();
  await expect.poll(() => answers(reloaded)).toEqual([ANSWER]);

  // The application dies while it saves what it knows, sends a file and waits for an answer.
  const finishSecond = await answerHalfWay(reloaded, standin, "Что потом?");
  standin.script("POST /api/upload", { hold: { afterBytes: 0 } });
  await reloaded.byButton(/^Прикрепить/).click();
  await desktop.dialogs.choose(desktop.writeFile("Documents/отчёт.pdf", Buffer.alloc(6 * 1024 * 1024, "отчёт")));
  await standin.waitFor("POST /api/upload", 2);
  await app.process.kill("SIGKILL");
  expectWholeFiles(app, standin.user.token, { killed: true });

  const again = await app.launch();
  await isSignedIn(again, standin);
  await expect.poll(() => history(again)).toEqual(["Что потом?", "Что сначала?"]);
  finishSecond();
  await openChat(again, chatOf(standin, "Что потом?"));
  await expect.poll(() => answers(again)).toEqual([ANSWER]);
  expectWholeFiles(app, standin.user.token, { killed: true });
});

test("a token refused in the middle of an answer ends the session, and leaves no account data behind", async ({
  app,
  page,
  standin,
}) => {
  await isSignedIn(page, standin);
  const finishAnswer = await answerHalfWay(page, standin);
  standin.revoke();
  finishAnswer();

  await page.byText("Сессия закончилась - войдите снова, чаты сохранены в аккаунте").waitFor();
  expect(readFileSync(app.dataPath("session"), "utf8")).toBe("");
  await expect.poll(() => readFileSync(app.dataPath("cache.json"), "utf8")).toBe("{}");
  expect(readdirSync(app.dataPath()).filter((name) => name.endsWith(".tmp"))).toEqual([]);
  expect(crashes(app)).toEqual([]);
});

describe("a long job that the screens follow by polling", () => {
  /** What a poll may meet besides its answer: a refusal, a body cut short, and JSON of the wrong shape. */
  const BAD_POLLS = [
    { status: 500, text: "<html>Internal Server Error</html>" },
    { status: 200, text: '{"job": {"id": "x", "sta' },
    { json: { job: "много", items: "много", site: "много" } },
    { json: { job: { id: 7, status: ["running"], progress: "half", stage: 3 }, items: [null, 7, { id: 8 }] } },
    { json: { site: { id: null, hosts: [null, { status: 5 }] } } },
  ];

  /** Kills the one web process; the driver takes hold of the pages again once they have loaded. */
  async function killWebProcess(app: App, standin: Standin): Promise<Page> {
    app.foreseeWarnings(/a web process ended; its page loads again/);
    const asked = standin.received("GET /api/chats").length;
    const [engine, ...others] = processTree(app.process.pid).filter(({ name }) => name.startsWith("WebKitWeb"));
    expect(others).toEqual([]);
    process.kill(engine?.pid ?? 0, "SIGKILL");
    await standin.waitFor("GET /api/chats", asked + 1);
    return app.attach();
  }

  /**
   * Milliseconds between the next two polls: that they come shows that polling goes on. Only the least gap is held
   * here, since a busy machine stretches it; the screens' own tests hold each interval on a fake clock.
   */
  async function pollGap(standin: Standin, poll: string): Promise<number> {
    const asked = standin.received(poll).length;
    await standin.waitFor(poll, asked + 1);
    const first = Date.now();
    await standin.waitFor(poll, asked + 2);
    return Date.now() - first;
  }

  /**
   * Cuts the service and brings it back, then answers a poll with every kind of bad reply in turn: the job's screen
   * stays on what it knew, and the polls go on.
   */
  async function pollThroughFaults(
    app: App,
    page: Page,
    standin: Standin,
    poll: string,
    shown: () => Locator,
    ...own: object[]
  ) {
    await standin.goOffline();
    await page.bySelector(".net-banner", "Нет связи").waitFor();
    await standin.goOnline();
    await page.bySelector(".net-banner").waitForGone();
    await shown().waitFor();
    for (const reply of [...BAD_POLLS, ...own]) {
      const release = standin.script(poll, { reply, times: "always" });
      const asked = standin.received(poll).length;
      await standin.waitFor(poll, asked + 1);
      release();
      expect(crashes(app), JSON.stringify(reply)).toEqual([]);
      await shown().waitFor();
    }
  }

  test("a dubbing and the video feed follow the job through every fault, and stop when it is done", async ({
    app,
    page,
    desktop,
    standin,
  }) => {
    const finish = standin.hold("dub.translate");
    await openTab(page, "Дубляж");
    await page.bySelector(".vt-drop").click();
    await desktop.dialogs.choose(desktop.writeFile("Videos/Интервью.mov", clip()));
    await page.bySelector("select").nth(0).select("Немецкий");
    await page.byButton("Сделать дубляж").click();
    await page.byText("Перевожу").waitFor();
    const [job] = allJobs(standin.service).all();
    const poll = `GET /api/tools/video/${job?.id}`;
    const progress = (on: Page) => on.bySelector(".vt-prog", "Перевожу");

    await pollThroughFaults(app, page, standin, poll, () => progress(page));
    const gap = await pollGap(standin, poll);
    expect(gap).toBeGreaterThan(2000);

    // The feed follows the same job while it runs.
    await page.bySelector(".vh-tabs").byButton("Мои видео").click();
    const running = (on: Page) => on.bySelector(".vh-item", "В работе");
    await running(page).waitFor();
    await pollThroughFaults(app, page, standin, "GET /api/video/library", () => running(page));
    const feedGap = await pollGap(standin, "GET /api/video/library");
    expect(feedGap).toBeGreaterThan(6000);

    const reloaded = await killWebProcess(app, standin);
    await openTab(reloaded, "Дубляж");
    await reloaded.bySelector(".vt-hist-b", "Перевожу").click();
    await progress(reloaded).waitFor();

    await app.process.kill("SIGKILL");
    expectWholeFiles(app, standin.user.token, { killed: true });
    const again = await app.launch();
    await openTab(again, "Дубляж");
    await again.bySelector(".vt-hist-b", "Перевожу").click();
    await progress(again).waitFor();
    finish();
    await again.byText("Дубляж готов: Немецкий").waitFor();
    const polls = standin.received(poll).length;
    await again.bySelector(".vh-tabs").byButton("Мои видео").click();
    await again.bySelector(".vh-item", "Готово").waitFor();
    const feedPolls = standin.received("GET /api/video/library").length;
    // Two poll intervals of the job pass by with nothing to ask.
    await new Promise((resolve) => setTimeout(resolve, 2 * 3000 + 500));
    expect(standin.received(poll).length).toBe(polls);
    expect(standin.received("GET /api/video/library").length).toBe(feedPolls);
    expect(allJobs(standin.service).all()).toHaveLength(1);
    expect(crashes(app)).toEqual([]);
    expectWholeFiles(app, standin.user.token, { killed: true });
  });

  test("a director film follows its shoot through every fault, and stops when it is shot", async ({
    app,
    page,
    standin,
  }) => {
    await openTab(page, "Режиссёр");
    await page.byLabel("Идея ролика").type("Утро в маленькой кофейне");
    await page.byButton("Написать сценарий").click();
    await page.bySelector(".vt-scene").nth(0).waitFor();
    const finish = standin.hold("director.render");
    await page.byButton("Снять ролик").click();
    const progress = (on: Page) => on.bySelector(".vt-prog", "Монтирую ролик");
    await progress(page).waitFor();
    const [film] = allJobs(standin.service).all();
    const poll = `GET /api/tools/director/${film?.id}`;
    const garbled = { json: { job: { id: film?.id, status: "running", scenes: "много", script: { scenes: 5 } } } };

    await pollThroughFaults(app, page, standin, poll, () => progress(page), garbled);
    const gap = await pollGap(standin, poll);
    expect(gap).toBeGreaterThan(2000);

    const reloaded = await killWebProcess(app, standin);
    await openTab(reloaded, "Режиссёр");
    await reloaded.bySelector(".vt-hist-b").nth(0).click();
    await progress(reloaded).waitFor();
    await app.process.kill("SIGKILL");
    expectWholeFiles(app, standin.user.token, { killed: true });
    const again = await app.launch();
    await openTab(again, "Режиссёр");
    await again.bySelector(".vt-hist-b").nth(0).click();
    await progress(again).waitFor();
    finish();
    await again.byButton("Сохранить ролик").waitFor();
    const polls = standin.received(poll).length;
    // Two poll intervals pass by with nothing to ask.
    await new Promise((resolve) => setTimeout(resolve, 2 * 3000 + 500));
    expect(standin.received(poll).length).toBe(polls);
    expect(allJobs(standin.service).all()).toHaveLength(1);
    expect(crashes(app)).toEqual([]);
    expectWholeFiles(app, standin.user.token, { killed: true });
  });

  test("a free address waiting for its certificate is followed through every fault, and no more once it works", async ({
    app,
    page,
    standin,
  }) => {
    storeSite(standin);
    const header = (on: Page) => on.bySelector(".sb-top");
    await openSite(page);
    await page.byButton("Публикация").click();
    await page.bySelector(".sb-pub").byLabel("moy-salon").type("zerno");
    await page.bySelector(".sb-pub").byText("Свободен").waitFor();
    const issue = standin.hold("site.cert");
    await page.bySelector(".sb-pub").byButton("Опубликовать").click();
    const waiting = (on: Page) => header(on).byText("Выпускаем сертификат");
    await waiting(page).waitFor();
    const [site] = sitesOf(standin.service).all();
    const poll = `GET /api/sites/${site?.id}`;

    await pollThroughFaults(app, page, standin, poll, () => waiting(page));
    const gap = await pollGap(standin, poll);
    expect(gap).toBeGreaterThan(4000);

    const reloaded = await killWebProcess(app, standin);
    await openSite(reloaded);
    await waiting(reloaded).waitFor();
    await app.process.kill("SIGKILL");
    expectWholeFiles(app, standin.user.token, { killed: true });
    const again = await app.launch();
    await openSite(again);
    await waiting(again).waitFor();
    issue();
    await header(again).byText("Опубликован").waitFor();
    const polls = standin.received(poll).length;
    // Two poll intervals pass by with nothing to ask.
    await new Promise((resolve) => setTimeout(resolve, 2 * 5000 + 500));
    expect(standin.received(poll).length).toBe(polls);
    expect(sitesOf(standin.service).all()).toHaveLength(1);
    expect(crashes(app)).toEqual([]);
    expectWholeFiles(app, standin.user.token, { killed: true });
  });
});
