import { chatsOf } from "../../standin/chat/index.ts";
import { asBlocks } from "../../standin/sites/files.ts";
import { expect, Key, type Page, test, until } from "./harness/index.ts";
import { AgentBrowser } from "./support/agentBrowser.ts";
import { openCodePage } from "./support/code.ts";
import { openSite, storeSite } from "./support/sites.ts";
import { showAt } from "./support/window.ts";

/** How much of the chat is seen beside its side panel, and whether the history stands beside the chat. */
const chatRoom = (page: Page) =>
  page.evaluate(() => {
    const chat = document.querySelector(".chat")?.getBoundingClientRect();
    const panel = document.querySelector(".rs-panel")?.getBoundingClientRect();
    const history = document.querySelector(".side.hist");
    return {
      seen: Math.round(Math.min(chat?.right ?? 0, panel?.left ?? Number.POSITIVE_INFINITY) - (chat?.left ?? 0)),
      historyBeside: history !== null && !history.classList.contains("over"),
    };
  });

/** The names of a strip's tabs, and which of them lie whole in its view and which is chosen. */
const stripOf = (page: Page, strip: string) =>
  page.evaluate((selector) => {
    const row = document.querySelector(`${selector} .strip-row`)?.getBoundingClientRect();
    const tabs = [...document.querySelectorAll(`${selector} [role=tab]`)];
    const isSeen = (tab: Element) => {
      const { left, right } = tab.getBoundingClientRect();
      return row !== undefined && left >= row.left - 1 && right <= row.right + 1;
    };
    return {
      names: tabs.map((tab) => tab.textContent?.trim() ?? ""),
      seen: tabs.filter(isSeen).map((tab) => tab.textContent?.trim() ?? ""),
      chosen: tabs.find((tab) => tab.getAttribute("aria-selected") === "true")?.textContent?.trim(),
      focused: tabs.includes(document.activeElement as Element) ? document.activeElement?.textContent?.trim() : "",
      focusSeen: tabs.includes(document.activeElement as Element) && isSeen(document.activeElement as Element),
    };
  }, strip);

/** How far the middle of each of a strip's arrows lies below the middle of its tabs, in whole pixels. */
const arrowsOffLevel = (page: Page, strip: string) =>
  page.evaluate((selector) => {
    const middle = (element: Element) => {
      const { top, bottom } = element.getBoundingClientRect();
      return (top + bottom) / 2;
    };
    const tab = document.querySelector(`${selector} [role=tab]`);
    const arrows = [...document.querySelectorAll(`${selector} .strip-arrow`)];
    return tab ? arrows.map((arrow) => Math.round(middle(arrow) - middle(tab))) : [];
  }, strip);

/** Waits for a strip that an arrow scrolls smoothly to come to rest. */
async function settled(page: Page, strip: string): Promise<void> {
  let last: number | undefined;
  await until("the strip to come to rest", async () => {
    const now = await page.evaluate((selector) => document.querySelector(`${selector} .strip-row`)?.scrollLeft, strip);
    const isAtRest = now === last;
    last = now;
    return isAtRest;
  });
}

/** Clicks the strip's arrow on one side until the tab lies whole in its view. */
async function scrollTo(page: Page, strip: string, side: "before" | "after", tab: string): Promise<void> {
  for (let clicks = 0; clicks <= 10; clicks++) {
    await settled(page, strip);
    if ((await stripOf(page, strip)).seen.includes(tab)) return;
    await page.bySelector(`${strip} .strip-arrow.${side}`).click();
  }
  throw new Error(`The arrows never brought the tab «${tab}» into view`);
}

test("from 1280 to 720 px with a panel open the chat keeps its room, or the history lies over it", async ({ page }) => {
  await page.bySelector(".chat textarea").type("Сделай страницу кофейни", Key.ENTER);
  await page.bySelector(".group.last .result-card").click();
  await page.bySelector(".result-panel").waitFor();

  const { height } = await page.evaluate(() => ({ height: innerHeight }));
  const layouts = [];
  for (const width of [1280, 1232, 1231, 1100, 960, 830, 720]) {
    await showAt(page, width, height);
    layouts.push({ width, ...(await chatRoom(page)) });
  }
  expect(layouts.filter(({ historyBeside }) => historyBeside).map(({ width }) => width)).toEqual([1280, 1232]);
  expect(layouts.filter(({ historyBeside, seen }) => historyBeside && seen < 400)).toEqual([]);

  // Over the chat the history opens and closes as it does beside it, and the chat is never narrowed by it.
  await showAt(page, 960, height);
  await page.press("ctrl+backslash");
  await page.bySelector(".side.hist.over").waitFor();
  await page.press("Escape");
  await page.bySelector(".side.hist").waitForGone();
  expect(await page.bySelector(".result-panel").count()).toBe(1);

  // Without the panel, 960 px leave the chat room beside the history.
  await page.byLabel("Закрыть панель").click();
  await page.bySelector(".side.hist:not(.over)").waitFor();
  expect((await chatRoom(page)).seen).toBeGreaterThanOrEqual(480);
});

test("every tab of a cut strip is reached by mouse and by keyboard", async ({ page, standin }) => {
  // The model picker's tabs, cut in the narrowest window.
  await showAt(page, 720, 480);
  await page.byButton(/^Авто/).click();
  const picker = ".picker-tabs";
  const { names } = await stripOf(page, picker);
  const [first = "", last = ""] = [names[0], names.at(-1)];
  expect((await stripOf(page, picker)).seen).not.toContain(last);
  expect(await arrowsOffLevel(page, picker)).toEqual([0]);
  await scrollTo(page, picker, "after", last);
  await page.bySelector(`${picker} [role=tab]`, last).click();
  await expect.poll(async () => (await stripOf(page, picker)).chosen).toBe(last);
  await scrollTo(page, picker, "before", first);
  await page.bySelector(`${picker} [role=tab]`, first).click();

  const chosen: string[] = [];
  for (const _ of names) {
    const strip = await stripOf(page, picker);
    expect(strip.seen).toContain(strip.chosen);
    chosen.push(strip.chosen ?? "");
    await page.press("Right");
    await until("the next tab to be chosen", async () => (await stripOf(page, picker)).chosen !== strip.chosen);
  }
  expect(chosen).toEqual(names);
  await page.press("Escape");

  // The tabs of the agent's browser, which narrow no further than a word each, and then scroll.
  await showAt(page, 1280, 840);
  await page.byButton("Браузер").click();
  const browser = new AgentBrowser(page);
  const { origin } = standin.service.web;
  for (const path of ["/shop", "/card", "/long", "/", "/shop/thanks"]) await browser.open(`${origin}${path}`, true);
  const tabs = ".ab-tabs";
  await until("five tabs", async () => (await stripOf(page, tabs)).names.length === 5);
  const opened = (await stripOf(page, tabs)).names;
  // The arrows stand level with the tabs that they scroll.
  expect(await arrowsOffLevel(page, tabs)).toEqual([0]);
  await scrollTo(page, tabs, "before", opened[0] ?? "");
  await page.bySelector(`${tabs} [role=tab]`, opened[0]).click();
  await expect.poll(async () => (await stripOf(page, tabs)).chosen).toBe(opened[0]);

  const focused: string[] = [];
  for (const _ of opened) {
    const strip = await stripOf(page, tabs);
    expect(strip.focusSeen).toBe(true);
    focused.push(strip.focused ?? "");
    await page.press("Right");
  }
  expect(focused).toEqual(opened);
  await page.press("Left", "Return");
  await expect.poll(async () => (await stripOf(page, tabs)).chosen).toBe(opened.at(-1));
});

test("in the narrowest window a code project's files and a site's chat open over their panes", async ({
  page,
  standin,
}) => {
  await openCodePage(page);
  // The code page fills the screen; the window is made small again by hand.
  const isMaximized = () => page.invoke<boolean>("plugin:window|is_maximized");
  await until("the code page to maximise the window", isMaximized);
  await page.invoke("plugin:window|unmaximize");
  await until("the window to be no longer maximised", async () => !(await isMaximized()));
  await showAt(page, 720, 480);
  await page.bySelector(".ide-side").waitForGone();
  chatsOf(standin.service).answerNext(`Готово.\n\n${asBlocks(new Map([["src/main.py", "print(1)\n"]]))}`);
  await page.bySelector(".composer textarea").type("Сделай проект", Key.ENTER);
  await page.bySelector(".cs-chat .a-msg:not(.live)", "Готово").waitFor();

  await page.byLabel("Файлы проекта").click();
  await page.bySelector(".ide-side.over").waitFor();
  await page.press("Escape");
  await page.bySelector(".ide-side").waitForGone();
  await page.byLabel("Файлы проекта").click();
  await page.bySelector('.ide-side.over .ide-file[title="src/main.py"]').click();
  await page.bySelector('.ide-tab.on [title="src/main.py"]').waitFor();
  await page.bySelector(".ide-side").waitForGone();
  const editor = await page.bySelector(".ide-main").box();
  expect(editor.width).toBeGreaterThan(360);

  storeSite(standin);
  await page.bySelector(".cs-bar").byButton("Чаты").click();
  await showAt(page, 720, 480);
  await openSite(page);
  await page.bySelector(".sb-chat").waitForGone();
  await page.byLabel("Показать чат").click();
  await page.bySelector(".sb-chat.over").waitFor();
  await page.press("Escape");
  await page.bySelector(".sb-chat").waitForGone();
});

test("a chat window at its smallest keeps the names of the composer's switches, in one row", async ({
  app,
  page,
  standin,
}) => {
  const chat = chatsOf(standin.service).create(standin.user.account, { title: "Отдельно" });
  await page.invoke("open_chat_window", { chatId: chat.id, title: chat.title });
  const own = await app.page(`chat-${chat.id}`);
  await own.bySelector(".composer textarea").waitFor();
  await showAt(own, 480, 400);
  const row = await own.evaluate(() => {
    const element = document.querySelector(".c-row");
    const switches = [...(element?.querySelectorAll(".c-switch") ?? [])];
    return {
      named: switches.map((chip) => (chip as HTMLElement).innerText.trim()),
      fits: element !== null && element.scrollWidth <= element.clientWidth,
    };
  });
  expect(row).toEqual({ named: ["Агент", "Поиск"], fits: true });
});
