import { wav } from "../../standin/samples/index.ts";
import { type App, type Desktop, expect, test, until } from "./harness/index.ts";

const QUICK_TITLE = "Тевло - быстрый вопрос";
const PILL_TITLE = "Тевло - диктовка";
const TRANSCRIPT = "Это тестовая расшифровка диктовки.";

/** The page of a floating window, once it has drawn itself and so listens to the shortcuts. */
async function floatingPage(app: App, label: "quick" | "dictate") {
  const page = await app.page(label);
  await until(`the ${label} page`, () => page.evaluate(() => document.querySelector("#root > *") !== null));
  return page;
}

async function callQuickWindow(desktop: Desktop) {
  await desktop.keyboard.press("alt+space");
  const window = await desktop.window(QUICK_TITLE);
  await until("the quick window to take the focus", () => window.isFocused());
  return window;
}

test("an answer is pasted into another program, and a screenshot is asked about", async ({
  page,
  app,
  desktop,
  standin,
}) => {
  const quick = await floatingPage(app, "quick");
  const field = await desktop.neighbours.openTextField();

  const window = await callQuickWindow(desktop);
  expect(await window.geometry()).toMatchObject({ x: 440, y: 200, width: 720 });
  await desktop.keyboard.type("hello");
  await desktop.keyboard.press("Return");
  expect((await standin.waitFor("POST /api/chat")).json).toMatchObject({ content: "hello", models: ["auto"] });
  await quick.byText(/^Это заготовленный ответ/).waitFor();
  await quick.byButton("Вставить в приложение").waitFor();
  await expect
    .poll(() => quick.bySelector(".quick").evaluate((box) => innerHeight - box.getBoundingClientRect().bottom))
    .toBeGreaterThanOrEqual(10);
  // With the real pointer: the driver never finishes a click that hides its window.
  await desktop.mouse.click(await quick.byButton("Вставить в приложение").centre());
  await until("the answer in the field", () => field.text() !== "");
  expect(field.text()).toMatch(/Это заготовленный ответ учебного сервиса/);
  expect(field.text()).toBe(await desktop.clipboard.read());
  expect(await window.isVisible()).toBe(false);

  await desktop.keyboard.press("alt+shift+space");
  const { x, y } = await field.window.geometry();
  await until("the capture tool to take the pointer", async () =>
    (await desktop.session.run("xwininfo", "-root", "-tree")).includes('"slop"'),
  );
  // The tool samples the pointer, and can miss a quick click.
  await desktop.mouse.drag({ x: x + 20, y: y + 20 }, { x: x + 30, y: y + 30 });
  await desktop.window(QUICK_TITLE);
  await quick.byText("ekran.png").waitFor();
  await expect.poll(() => quick.byLabel("Вопрос").value()).toBe("Что на этом экране? ");
  expect(await window.isFocused()).toBe(true);
  await desktop.keyboard.press("Return");
  expect((await standin.waitFor("POST /api/chat", 2)).json).toMatchObject({
    content: "Что на этом экране?",
    attachments: [{ name: "ekran.png", type: "image/png" }],
  });

  await quick.byButton("Открыть в приложении").waitFor();
  await desktop.keyboard.press("ctrl+o");
  await page.byText("Что на этом экране?").waitFor();
  await window.waitForGone();
});

test("the quick window hides for its shortcut and for another window, but not for its own dialog", async ({
  page,
  app,
  desktop,
}) => {
  const quick = await floatingPage(app, "quick");
  const shown = await quick.listen("quick-show");
  const window = await callQuickWindow(desktop);
  await desktop.keyboard.press("alt+space");
  await window.waitForGone();

  await callQuickWindow(desktop);
  expect(await shown()).toHaveLength(2);
  await quick.byLabel("Прикрепить").click();
  await desktop.dialogs.choose(desktop.writeFile("Documents/plan.txt", "План"));
  await quick.byText("plan.txt").waitFor();
  await until("the focus to come back", () => window.isFocused());

  await (await page.window()).focus();
  await window.waitForGone();
});

test("the model list takes the focus from the keyboard; Escape closes it, then the window", async ({
  app,
  desktop,
}) => {
  app.signIn();
  await app.launch();
  const quick = await floatingPage(app, "quick");
  // The focused element by its role and its title, else its text.
  const holder = () =>
    quick.evaluate(() => {
      const element = document.activeElement;
      if (!element || element === document.body) return "";
      return `${element.getAttribute("role") ?? element.tagName}: ${element.getAttribute("title") ?? element.textContent}`;
    });
  const window = await callQuickWindow(desktop);
  await until("the caret in the question", async () => (await holder()) === "TEXTAREA: ");
  await desktop.keyboard.press("Tab", "Tab");
  // The keys are sent, not yet handled: a busy page takes the second a moment later.
  const button = "BUTTON: Модель для быстрого вопроса - запомнится";
  await expect.poll(holder).toBe(button);
  await desktop.keyboard.press("Return");
  await until("the chosen model to take the focus", async () => /^option: .*Авто/.test(await holder()));
  await desktop.keyboard.press("Escape");
  await quick.bySelector("[role='listbox']").waitForGone();
  expect(await holder()).toBe(button);

  await desktop.keyboard.press("space", "Down", "Return");
  await quick.bySelector("[role='listbox']").waitForGone();
  expect(await holder()).toBe("TEXTAREA: ");
  expect(await quick.bySelector(".quick-model").text()).not.toBe("Авто");
  await desktop.keyboard.press("Escape");
  await window.waitForGone();
});

test("dictation lands in another program's field and leaves the clipboard as it was", async ({
  page,
  app,
  desktop,
  standin,
}) => {
  const pill = await floatingPage(app, "dictate");
  const field = await desktop.neighbours.openTextField();
  await desktop.clipboard.write("моё");
  await desktop.session.run("setxkbmap", "ru,us");
  const activeWindows = desktop.session.start("xprop", ["-spy", "-root", "_NET_ACTIVE_WINDOW"]);
  await until("the focus to be watched", () => activeWindows.lines.length > 0);
  const listeners = () => desktop.session.run("pactl", "list", "short", "source-outputs");
  const listenersAtRest = await listeners();
  // By its place, since the layout has no "d".
  const keyD = "40";

  await desktop.keyboard.down("alt+shift");
  await desktop.keyboard.down(keyD);
  // People speak as they press the keys; the first word counts too.
  await desktop.speak(wav({ seconds: 3 }));
  const window = await desktop.window(PILL_TITLE);
  expect(await window.geometry()).toEqual({ x: 650, y: 890, width: 300, height: 64 });
  await pill.byText(/Слушаю/).waitFor();
  expect(await listeners()).not.toBe(listenersAtRest);
  // Alt and Shift stay down.
  await desktop.keyboard.up(keyD);

  await expect.poll(() => field.text()).toBe(TRANSCRIPT);
  expect(standin.log).toContain("Dictation: sound");
  const heardMs = Number(/^Heard for (\d+) ms$/.exec(standin.log.find((line) => line.startsWith("Heard")) ?? "")?.[1]);
  // A whole sound is heard for 2926 ms, since its last note fades out early. People begin to speak about 300 ms after
  // they press the keys, so losing less than that loses no word; a slower start of the microphone would.
  expect(heardMs).toBeGreaterThanOrEqual(2926 - 300);
  await expect.poll(() => desktop.clipboard.read()).toBe("моё");
  await expect.poll(listeners).toBe(listenersAtRest);
  await desktop.keyboard.up("alt+shift");
  expect(await window.isVisible()).toBe(false);

  await page.invoke("token_clear");
  await desktop.keyboard.down("alt+shift");
  await desktop.keyboard.down(keyD);
  await pill.byText("Сначала войдите в основном окне Тевло").waitFor();
  await desktop.speak(wav({ seconds: 1 }));
  expect(await listeners()).toBe(listenersAtRest);
  await desktop.keyboard.up(keyD);
  await desktop.keyboard.up("alt+shift");
  await window.waitForGone();
  expect(standin.received("POST /api/transcribe")).toHaveLength(1);
  expect(field.text()).toBe(TRANSCRIPT);
  expect(new Set(activeWindows.lines).size).toBe(1);
});

// A real program fetches the text only once it has read the keystroke, some time after it went.
test("two texts pasted one right after the other each arrive, in turn", async ({ app, desktop }) => {
  await app.launch();
  const pill = await floatingPage(app, "dictate");
  const field = await desktop.neighbours.openTextField();
  await pill.evaluate(() => {
    const { __qorn: bridge } = window as unknown as { __qorn: { invoke(name: string, args: object): unknown } };
    bridge.invoke("paste_text", { text: "первый " });
    bridge.invoke("paste_text", { text: "второй", restore: true });
  });
  await until("two texts in the field", () => field.text().length >= "первый второй".length);
  expect(field.text()).toBe("первый второй");
});

test("at twice the scale both windows take the same places, measured in the screen's own pixels", async ({
  app,
  desktop,
}) => {
  app.signIn();
  app.env.GDK_SCALE = "2";
  await app.launch();
  await floatingPage(app, "quick");
  const pill = await floatingPage(app, "dictate");

  const quick = await callQuickWindow(desktop);
  expect(await quick.geometry()).toMatchObject({ x: 80, y: 200, width: 1440 });
  await desktop.keyboard.press("alt+space");
  await quick.waitForGone();

  await desktop.keyboard.down("alt+shift+d");
  const window = await desktop.window(PILL_TITLE);
  await pill.byText(/Слушаю/).waitFor();
  expect(await window.geometry()).toEqual({ x: 500, y: 780, width: 600, height: 128 });
  await desktop.keyboard.up("alt+shift+d");
  await window.waitForGone();
});
