import { readFileSync, symlinkSync } from "node:fs";
import config from "#config/app.json" with { type: "json" };
import { expect, type Page, type Standin, test, until } from "./harness/index.ts";
import { loadNativeClient } from "./support/nativeClient.ts";

const at = (standin: Standin, path: string, host = config.service.appHost) =>
  `https://${host}:${standin.environment.QORN_STANDIN_PORT}${path}`;

const read = (page: Page, path: string) => page.evaluate((file) => native.fs.readTextFile(file), path);

/** Lays an element over the page's top left corner. */
async function cover(page: Page, html: string) {
  await page.evaluate((content) => {
    document.body.insertAdjacentHTML(
      "beforeend",
      `<div id="cover" style="position: fixed; inset: 0 auto auto 0; z-index: 99999; display: grid;
        width: 300px; height: 100px">${content}</div>`,
    );
  }, html);
  return page.bySelector("#cover > *");
}

test("a page streams a reply piece by piece and aborts it", async ({ page, standin }) => {
  await loadNativeClient(page);
  standin.script("POST /probe", {
    reply: { text: "firstsecond", headers: { "set-cookie": "a=1" } },
    hold: { afterBytes: 5 },
  });

  const seen = await page.evaluate(
    async (url) => {
      const abort = new AbortController();
      const response = await native.http.fetch(url, {
        method: "POST",
        headers: { "content-type": "application/json" },
        body: JSON.stringify({ text: "Привет" }),
        signal: abort.signal,
      });
      const reader = response.body?.getReader();
      const first = new TextDecoder().decode((await reader?.read())?.value);
      const second = reader?.read().catch((error) => error.name);
      abort.abort();
      return [response.headers.get("set-cookie"), first, await second];
    },
    at(standin, "/probe"),
  );

  expect(seen).toEqual(["a=1", "first", "AbortError"]);
  await expect.poll(() => standin.received("/probe")).toMatchObject([{ json: { text: "Привет" }, aborted: true }]);
});

test("a page reads a picked file and saves through the dialog", async ({ page, desktop }) => {
  await loadNativeClient(page);
  const picked = desktop.writeFile("Documents/Заметка 😀.TXT", "Текст");
  const saved = desktop.path("Downloads/копия.txt");
  await expect(read(page, picked)).rejects.toThrow("forbidden path");

  await page.evaluate(() => {
    const copy = async () => {
      const filter = { name: "Тексты", extensions: ["txt"] };
      const [source = ""] = await native.dialog.open({ title: "Open", filter });
      const text = await native.fs.readTextFile(source);
      const target = await native.dialog.save({ title: "Save", name: "a.txt" });
      await native.fs.writeTextFile(target ?? "", `${text}!`);
    };
    void copy();
  });
  await desktop.dialogs.choose(picked);
  await desktop.dialogs.choose(saved);

  await until("the copy", () => readFileSync(saved, "utf8") === "Текст!");
});

test("a key, a foreign host and an unlisted script are refused", async ({ app, page, desktop, standin }) => {
  await loadNativeClient(page);
  const key = desktop.writeFile(".ssh/id_ed25519", "key");
  symlinkSync(key, app.dataPath("link"));
  expect(await read(page, app.dataPath("session"))).toBe(standin.user.token);
  for (const path of [key, app.dataPath("link")]) await expect(read(page, path)).rejects.toThrow("forbidden path");

  const foreign = at(standin, "/foreign", "localhost");
  standin.script("/redirect", {
    reply: { status: 302, headers: { location: foreign } },
  });
  for (const url of [foreign, at(standin, "/redirect")])
    await expect(page.evaluate(async (to) => void (await native.http.fetch(to)), url)).rejects.toThrow(
      /^url not allowed/,
    );

  // Both page shells are under the policy.
  app.foreseeWarnings(
    /CONSOLE SECURITY ERROR Refused to load \S+\/foreign because it does not appear in the script-src/,
  );
  for (const shell of [page, await app.page("quick")]) {
    const violated = await shell.evaluate(
      (src) =>
        new Promise((resolve) => {
          document.addEventListener("securitypolicyviolation", (event) => resolve(event.effectiveDirective));
          document.head.append(Object.assign(document.createElement("script"), { src }));
        }),
      at(standin, "/foreign"),
    );
    expect(violated).toMatch(/^script-src/);
  }
  expect(standin.received("/foreign")).toEqual([]);
});

test("a text cut inside an emoji still crosses the bridge", async ({ page }) => {
  const heard = await page.listen("echo");
  await page.evaluate(
    (script) => new Function(script)(),
    String.raw`return __qorn.invoke("plugin:event|emit", { event: "echo", payload: "😀\\ud83d\ud83d" })`,
  );
  expect(await heard()).toEqual(["😀\\ud83d\ufffd"]);
});

test("links, notifications and questions go to the desktop", async ({ page, desktop }) => {
  const link = await cover(page, '<a href="https://example.test/a" target="_blank">link</a>');
  await link.click();
  await expect.poll(() => desktop.opened()).toEqual(["https://example.test/a"]);

  await page.evaluate(() => void new Notification("Готово", { body: "Да" }));
  await desktop.notifications.waitFor("Готово");

  await link.evaluate((element) => {
    void Promise.resolve(confirm("Точно?")).then((answer) => {
      element.textContent = `answer: ${answer}`;
    });
  });
  await desktop.dialogs.accept();
  await page.byText("answer: true").waitFor();
});

test("a drag region moves the window, and a double click maximises it", async ({ page, desktop }) => {
  const region = await cover(page, "<div data-drag-region></div>");
  const window = await page.window();
  const before = await window.geometry();
  const from = await region.centre();

  await desktop.mouse.move(from);
  await desktop.mouse.down();
  let step = 0;
  await until("the window to follow the pointer", async () => {
    await desktop.mouse.move({ x: from.x + 10 + (step++ % 40), y: from.y });
    return (await window.geometry()).x !== before.x;
  });
  await desktop.mouse.up();

  // With the real pointer, like the drag: the engine counts a synthetic click after a real press as a first one.
  await desktop.mouse.doubleClick(await region.centre());
  await expect.poll(() => page.invoke("plugin:window|is_maximized")).toBe(true);
});
