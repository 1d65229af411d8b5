import { chatsOf } from "../../standin/chat/index.ts";
import { publish } from "../../standin/sites/publishing.ts";
import { expect, Key, test } from "./harness/index.ts";
import type { Page } from "./harness/page.ts";
import { openSite, storeSite } from "./support/sites.ts";
import { showAt } from "./support/window.ts";

const tracks = (page: Page, selector: string) =>
  page.evaluate((found) => {
    const element = document.querySelector(found);
    return element ? getComputedStyle(element).gridTemplateColumns.split(" ").length : 0;
  }, selector);

/** The colour of lime, and those that the editing controls take in the dark theme (fills, so that hover adds nothing). */
const darkColours = (page: Page) =>
  page.evaluate(async () => {
    document.documentElement.dataset.theme = "dark";
    await new Promise(requestAnimationFrame);
    for (const animation of document.getAnimations()) animation.finish();
    const probe = document.body.appendChild(document.createElement("i"));
    const colourOf = (value: string) => {
      probe.style.color = value;
      return getComputedStyle(probe).color;
    };
    const variable = (selector: string, name: string) => {
      const element = document.querySelector(selector);
      return element ? colourOf(getComputedStyle(element).getPropertyValue(name).trim()) : null;
    };
    const onSwitch = document.querySelector(".sb-pub .switch.on");
    const found = {
      lime: colourOf("var(--lime)"),
      editButton: variable(".sb-edit-btn.on", "--btn-fill"),
      switch: onSwitch && getComputedStyle(onSwitch).backgroundColor,
      slider: variable(".sb-sliders input", "--accent"),
    };
    probe.remove();
    return found;
  });

test("the site builder's columns follow the window and the side panel", async ({ page, standin, desktop }) => {
  storeSite(standin);
  await page.bySelector("nav.rail").byButton("Сайты").click();
  await page.bySelector(".shx-cols").waitFor();
  await showAt(page, 1000);
  await expect.poll(() => tracks(page, ".shx-cols")).toBe(1);
  await showAt(page, 1001);
  await expect.poll(() => tracks(page, ".shx-cols")).toBe(2);
  await showAt(page, 1280);

  await openSite(page);
  expect(await tracks(page, ".sb-body")).toBe(3);
  // Dragged over the preview, the split keeps following the pointer.
  const chat = page.bySelector(".sb-chat");
  const before = (await chat.box()).width;
  const grip = await page.bySelector(".sb-split.chat").centre();
  await desktop.mouse.drag(grip, { ...grip, x: grip.x + 160 });
  await expect.poll(async () => (await chat.box()).width - before).toBeGreaterThan(150);

  await page.byButton("Заявки").click();
  await expect.poll(() => tracks(page, ".sb-body")).toBe(5);

  await page.byButton("Править").click();
  const { lime, ...controls } = await darkColours(page);
  expect(controls).toEqual({ editButton: lime, switch: lime, slider: lime });

  await page.bySelector(".sb-pub").byButton("Закрыть").click();
  await expect.poll(() => tracks(page, ".sb-body")).toBe(3);
});

test("a published site's address stays whole under a long name, in a wide window and a small one", async ({
  page,
  standin,
}) => {
  const title = "Кофейня «Зерно и молоко» на Большой Покровской улице";
  publish(standin.service, storeSite(standin, undefined, title), "zerno-i-moloko-na-pokrovke");
  const address = page.bySelector(".sb-url", "zerno-i-moloko-na-pokrovke.sites.example");
  const cut = () => address.evaluate((button) => button.scrollWidth > button.clientWidth);
  await openSite(page, title);
  for (const width of [1280, 960, 720]) {
    await showAt(page, width);
    await expect.poll(cut, { message: `at ${width} px` }).toBe(false);
    // Under the name, not over it.
    const [name, below] = [await page.bySelector(".sb-title").box(), await address.box()];
    expect(below.y).toBeGreaterThanOrEqual(name.y + name.height - 1);
  }
});

test("the look's save bar is as wide as the business data's", async ({ page, standin }) => {
  storeSite(standin);
  const panel = page.bySelector(".sb-pub");
  // The look's button is disabled until something changes, so it is measured without waiting for it to take a click.
  const saveWidth = async (label: string) => {
    await panel.bySelector(".sbp-save", label).waitFor();
    return page.evaluate(() => document.querySelector(".sbp-save .btn")?.getBoundingClientRect().width);
  };
  await openSite(page);
  await page.byButton("Данные").click();
  const data = await saveWidth("Сохранить на сайте");
  await page.byButton("Оформление").click();
  await panel.byButton("Подготовить сайт").click();
  await panel.byButton("Тёмная").waitFor();
  expect(await saveWidth("Сохранить оформление")).toBe(data);
});

test("the note of unpublished edits stands on one line beside the tabs on their own row", async ({ page, standin }) => {
  const chat = storeSite(standin);
  publish(standin.service, chat, "zerno");
  await new Promise((resolve) => setTimeout(resolve, 5));
  const chats = chatsOf(standin.service);
  const question = chats.addMessage(chat, { role: "user", content: "Добавь отзывы" });
  chats.addMessage(chat, { role: "assistant", content: "Добавил.", group_id: question.id });
  await openSite(page);
  const note = page.bySelector(".sb-stale", "Есть неопубликованные правки");
  const height = () => note.evaluate((element) => element.offsetHeight);
  for (const width of [960, 720]) {
    await showAt(page, width);
    await expect.poll(height, { message: `at ${width} px` }).toBeLessThan(20);
  }
});

test("an older version's bar keeps its buttons inside it in a narrow preview column", async ({ page, standin }) => {
  storeSite(standin);
  await openSite(page);
  await page.byLabel(/^Что поправить/).type("Добавь отзывы", Key.ENTER);
  await page.byButton("Отправить").waitFor();
  await showAt(page, 720);
  await page.byButton("История").click();
  await page.byButton("Посмотреть").click();
  await page.bySelector(".sb-verbar").waitFor();
  const overflow = await page.evaluate(() => {
    const bar = document.querySelector(".sb-verbar")?.getBoundingClientRect();
    const buttons = [...document.querySelectorAll(".sb-verbar button")].map((button) => button.getBoundingClientRect());
    return buttons.map(({ right }) => Math.max(0, Math.round(right - (bar?.right ?? 0))));
  });
  expect(overflow).toEqual([0, 0]);
});
