import { expect, type Page, test, until } from "./harness/index.ts";
import { processTree } from "./harness/processes.ts";

/** Lays plain markup over the interface, so that these journeys hold whatever the screens look like. */
function cover(page: Page, html: string): Promise<void> {
  return page.evaluate((markup) => {
    document.body.insertAdjacentHTML(
      "beforeend",
      `<div id="cover" style="position: fixed; inset: 0; z-index: 9999; padding: 80px; background: white">${markup}</div>`,
    );
  }, html);
}

/** Starts a command that waits for the user. The result waits for its reply. */
async function begin(page: Page, command: string, args: object) {
  await page.evaluate(
    (name, values) => {
      sessionStorage.removeItem("reply");
      void Reflect.get(window, "__qorn")
        .invoke(name, values)
        .then((reply: unknown) => sessionStorage.setItem("reply", JSON.stringify(reply)));
    },
    command,
    args,
  );
  return async (): Promise<unknown> =>
    JSON.parse(await until(`the reply to ${command}`, () => page.evaluate(() => sessionStorage.getItem("reply"))));
}

const QUESTION = {
  title: "Удалить чат?",
  text: "Вернуть его будет нельзя.",
  kind: "warning",
  ok: "Удалить",
  cancel: "Отмена",
};

test("dialogs answer what the user chose, and ask before overwriting", async ({ page, desktop }) => {
  const { dialogs } = desktop;
  const dialogTitle = async () => (await dialogs.current()).title();
  let reply = await begin(page, "plugin:dialog|message", QUESTION);
  await dialogs.accept();
  expect(await reply()).toBe(true);
  reply = await begin(page, "plugin:dialog|message", QUESTION);
  await dialogs.cancel();
  expect(await reply()).toBe(false);

  const taken = desktop.writeFile("Documents/отчёт.txt", "old");
  reply = await begin(page, "plugin:dialog|save", { title: "Куда", name: "a" });
  await dialogs.choose(taken);
  await expect.poll(dialogTitle).toBe("Заменить файл?");
  await dialogs.cancel();
  await dialogs.choose(taken);
  await expect.poll(dialogTitle).toBe("Заменить файл?");
  await dialogs.accept();
  expect(await reply()).toBe(taken);
});

test("a window that goes takes its open dialog along", async ({ app, page, desktop }) => {
  await page.invoke("open_chat_window", { chatId: "abc" });
  const chat = await app.page("chat-abc");
  await begin(chat, "plugin:dialog|open", { title: "Какой файл" });
  const dialog = await desktop.dialogs.current();

  await page.invoke("session_ended", { expired: false });
  await dialog.waitForGone();
  await begin(page, "plugin:dialog|message", QUESTION);
  await desktop.dialogs.current();
  expect(await app.process.kill("SIGTERM")).toBe(0);
  expect(app.log).not.toMatch(/CRITICAL/);
});

test("a context menu answers the chosen entry, and a field's own menu edits", async ({ page, desktop }) => {
  await cover(page, "<input>");
  const field = page.bySelector("#cover input");
  await desktop.mouse.click(await field.centre());
  const items = [{ id: "a", text: "Один" }, "-", { id: "b", text: "Два" }];
  let reply = await begin(page, "plugin:menu|popup", { items });
  await desktop.dialogs.pickFromMenu(2);
  expect(await reply()).toBe("b");
  reply = await begin(page, "plugin:menu|popup", { items });
  await desktop.dialogs.menu();
  await desktop.keyboard.press("Escape");
  expect(await reply()).toBeNull();

  // With nothing to cut or copy, "Вставить" is the first entry that is enabled.
  await desktop.clipboard.write("из буфера");
  await desktop.mouse.click(await field.centre(), "right");
  await desktop.dialogs.pickFromMenu(1);
  await expect.poll(() => field.value()).toBe("из буфера");
});

test("the menu gets only keys that the page leaves, by position and once", async ({ page, desktop }) => {
  const [control, shift, s, k, z, v] = [37, 50, 39, 45, 52, 55];
  const actions = await page.listen("app-action");
  await cover(page, "<input>");
  const field = page.bySelector("#cover input");
  await desktop.mouse.click(await field.centre());
  await desktop.session.run("setxkbmap", "ru");

  await desktop.clipboard.write("раз");
  await page.press(`${control}+${v}`);
  await expect.poll(() => field.value()).toBe("раз");
  await page.press(`${control}+${z}`);
  await expect.poll(() => field.value()).toBe("");

  // The page takes both keys, unless it is kept from hearing one.
  await page.evaluate(() =>
    addEventListener("keydown", (event) => event.code === "KeyK" && event.stopPropagation(), true),
  );
  await page.press(`${control}+${shift}+${s}`, `${control}+${shift}+${k}`);
  await expect.poll(actions).toMatchObject([{ action: "code" }]);
});

test("dropped files arrive as paths and never as a page", async ({ page, desktop }) => {
  const paths = ["снимок 1.png", "b#.html"].map((name) => desktop.writeFile(`elsewhere/${name}`, "12345"));
  const drags = await page.listen("window-drag-drop");
  await cover(page, "");
  await desktop.neighbours.dropFiles(paths, await page.bySelector("#cover").centre(), () =>
    expect.poll(drags).toContainEqual({ type: "enter" }),
  );
  await expect.poll(drags).toContainEqual({ type: "drop", paths });
  expect(await page.invoke("plugin:fs|stat", { path: paths[0] })).toMatchObject({ size: 5 });
});

test("a drag region moves the window, which comes back to the same place", async ({ app, page, desktop }) => {
  await cover(page, '<div data-drag-region style="height: 200px"></div>');
  const window = await page.window();
  const before = await window.geometry();
  const grip = await page.bySelector("#cover div").centre();

  await desktop.mouse.move(grip);
  await desktop.mouse.down();
  let step = 0;
  await until("the window to follow the pointer", async () => {
    await desktop.mouse.move({ x: grip.x + (++step % 100), y: grip.y });
    return (await window.geometry()).x > before.x + 20;
  });
  await desktop.mouse.up();

  await window.move(70, 50);
  const moved = await window.geometry();
  await window.close();
  await window.waitForGone();
  await app.launchAgain();
  await page.window();
  await expect.poll(() => window.geometry()).toEqual(moved);
});

test("hidden pages run at their size, record, and follow a forced theme and back", async ({ app, page }) => {
  const pill = await app.page("dictate");
  expect(await pill.evaluate(() => [innerWidth, innerHeight])).toEqual([300, 64]);
  const capture = (constraints: MediaStreamConstraints) =>
    navigator.mediaDevices.getUserMedia(constraints).then(
      (stream) =>
        stream.getTracks().map((track) => {
          track.stop();
          return track.kind;
        }),
      () => "refused",
    );
  await pill.invoke("plugin:window|show");
  expect(await pill.evaluate(capture, { audio: true })).toEqual(["audio"]);
  expect(await (await pill.window()).isFocused()).toBe(false);

  const isDark = () => page.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches);
  for (const theme of ["dark", "system"]) {
    // Through the page, which would undo a theme that was set behind its back.
    await page.evaluate((chosen) => localStorage.setItem("theme", chosen), theme);
    await page.reload();
    await expect.poll(isDark).toBe(theme === "dark");
  }
});

test("a stranger's request is refused before its body can crash the engine", async ({ app, page }) => {
  app.foreseeWarnings(/^\[bridge\] refused a call in main that is not its page's own$/);
  await page.evaluate(async () => {
    const form = new FormData();
    form.append("file", new File(["x"], "x.txt"));
    for (const body of [new Blob(["x"]), form]) await fetch("/bridge", { method: "POST", body });
  });
  expect(await app.quit()).toBe(0);
});

test("the pages load again when their web process is killed", async ({ app, page, standin }) => {
  await page.bySelector("nav.rail").waitFor();
  await standin.waitFor("GET /api/chats");
  const asked = standin.received("GET /api/chats").length;
  const engines = processTree(app.process.pid).filter(({ name }) => name.startsWith("WebKitWeb"));
  app.foreseeWarnings(/^\[web\] a web process ended; its page loads again$/);
  expect(engines).toHaveLength(1);
  for (const { pid } of engines) process.kill(pid, "SIGKILL");

  await standin.waitFor("GET /api/chats", asked + 1);
  expect(await app.quit()).toBe(0);
});

test("a restart is a new run with the same arguments, and the single instance", async ({ app, desktop }) => {
  app.signIn();
  const page = await app.launch("--hidden");
  // The process may end before the driver has its answer.
  await page.invoke("plugin:process|restart").catch(() => {});
  await expect.poll(() => app.log.match(/\[shortcut\] quick: Alt\+Space/g)).toHaveLength(2);
  await app.attach();
  expect(await desktop.windowTitles()).not.toContain("Тевло");
  expect(await app.launchAgain()).toBe(0);
  await desktop.window("Тевло");
});
