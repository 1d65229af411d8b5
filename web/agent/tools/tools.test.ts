import "@/shared/testing/inApp";
import { beforeEach, expect, test, vi } from "vitest";
import { type FakeBridge, fakeBridge } from "@/shared/testing";
import { runAgentTool } from "./runAgentTool";
import type { RunContext } from "./types";

const PAGE = { url: "https://a.test/", title: "А", readyState: "complete", vh: 600, scrollY: 50, height: 1000 };

let bridge: FakeBridge;
let element: object;
let ctx: RunContext;

beforeEach(() => {
  element = { tag: "a", text: "Далее", href: "", submit: false, secret: false };
  ctx = { shot: null, stopped: () => false, confirm: vi.fn(async () => true), waitHuman: async () => false };
  bridge = fakeBridge({
    agent_browser_open: { url: "https://a.test", readOnly: true },
    agent_browser_wait: PAGE,
    agent_browser_screenshot: { image: "data:", width: 1280, height: 720, vw: 1920 },
    agent_browser_call: ({ op }) => (op === "inspect" ? element : { ...PAGE, text: "Текст", elements: "", count: 0 }),
  });
});

const run = (tool: string, input = {}, confirm?: string) =>
  runAgentTool({ id: "1", name: `browser_${tool}`, input, confirm }, ctx);
const actions = () => bridge.calls("agent_browser_call").filter(({ op }) => op !== "inspect");

test.each([
  [
    "open",
    { url: "a.test" },
    "Открыто: https://a.test/ - «А»\nЭтот сайт - только для просмотра: нажимать и вводить здесь агенту нельзя.\nДальше - browser_read.",
  ],
  [
    "read",
    {},
    "Адрес: https://a.test/\nЗаголовок: А\nПрокрутка: 50 из 400 px\n\nЭлементы (0):\n(нет)\n\nТекст страницы:\nТекст",
  ],
  ["type", { target: 1, text: "я", submit: true }, "Введено в «Далее» и отправлено."],
  ["back", {}, "Назад. Сейчас: https://a.test/ - «А»"],
  ["wait", {}, "Страница загружена: https://a.test/"],
  ["wait", { text: "Итог" }, "Текст «Итог» так и не появился"],
])("%s tells the model what happened", async (tool, input, content) => {
  expect(await run(tool, input)).toEqual({ id: "1", content });
});

test("a page that does not settle fails only the tool that waits for it", async () => {
  bridge.on("agent_browser_wait", { ...PAGE, readyState: "loading" });
  expect(await run("wait")).toMatchObject({ content: "Страница ещё загружается: https://a.test/" });
  bridge.on("agent_browser_wait", new Error("Страница так и не ответила"));
  expect(await run("wait")).toMatchObject({ error: "Страница так и не ответила" });
  expect(await run("back")).toMatchObject({ content: "Назад. Сейчас: " });
  expect(await run("fly")).toMatchObject({ error: "Нет инструмента browser_fly" });
});

test("a page that did not come is told as a failure, never as a page that was opened", async () => {
  const failed = { ...PAGE, title: "Страница не открылась", error: "Страница не открылась: Сайт не отвечает." };
  bridge.on("agent_browser_wait", failed);
  bridge.on("agent_browser_call", { ...failed, text: "Повторить", elements: "", count: 0 });
  expect(await run("open", { url: "a.test" })).toEqual({
    id: "1",
    error: "Не открылось: https://a.test/. Страница не открылась: Сайт не отвечает.",
  });
  expect(await run("wait")).toEqual({ id: "1", error: "https://a.test/. Страница не открылась: Сайт не отвечает." });
  expect(await run("back")).toEqual({
    id: "1",
    content: "Назад. Сейчас: https://a.test/. Страница не открылась: Сайт не отвечает.",
  });
  const reading = /^Адрес: https:\/\/a\.test\/\nСтраница не открылась: Сайт не отвечает\.\n\n/;
  expect(await run("read")).toHaveProperty("content", expect.stringMatching(reading));
});

test.each([
  ["Оплатить", true, "", "Дорого", "Дорого"],
  ["BUY now", true, "", undefined, "Похоже на оплату или покупку"],
  ["→", false, "Оформить заказ", undefined, "Похоже на оплату или покупку"],
  ["Удалить", true, "", undefined, "Отправка формы"],
  ["Удалить аккаунт", false, "", undefined, "Похоже на отправку или подтверждение"],
  ["Paypal", false, "", undefined, undefined],
])("a click on «%s» asks with the first reason that fits", async (text, submit, label, confirm, reason) => {
  element = { ...element, text, submit };
  const asked = vi.fn(async () => false);
  ctx.confirm = asked;
  const result = await run("click", { target: 3, label }, confirm);
  expect(asked.mock.calls).toEqual(reason ? [[reason, `Нажать «${text}»`]] : []);
  expect(["denied" in result, actions().length]).toEqual(reason ? [true, 0] : [false, 1]);
});

test("a text to be typed and sent is shown to the person whole, or cut at a word with an ellipsis", async () => {
  const asked = vi.fn(async (_reason: string, _detail: string) => false);
  ctx.confirm = asked;
  const long = `Здравствуйте! ${"Прошу перезвонить мне завтра после обеда. ".repeat(4)}`;
  for (const text of ["Спасибо", long]) await run("type", { target: 1, text, submit: true });
  expect(asked.mock.calls.map(([, detail]) => detail)).toEqual([
    "Ввести «Спасибо» в поле «Далее» и отправить",
    `Ввести «Здравствуйте! ${"Прошу перезвонить мне завтра после обеда. ".repeat(2)}Прошу перезвонить мне…» в поле «Далее» и отправить`,
  ]);
});

test.each(["click", "type"])("%s does nothing when its target changed while the user had the page", async (tool) => {
  const changed = { error: "Страница изменилась. Прочитай её заново (browser_read)" };
  const swap = async () => {
    element = { ...element, href: `https://a.test/${bridge.calls("agent_browser_call").length}` };
    return true;
  };
  ctx.confirm = swap;
  expect(await run(tool, { target: "1" }, "Точно?")).toMatchObject(changed);
  ctx.waitHuman = swap;
  expect(await run(tool, { target: "1" })).toMatchObject(changed);
  expect(actions()).toEqual([]);
});

test("a secret field is refused without asking", async () => {
  element = { ...element, secret: true };
  expect(await run("type", { target: "2", text: "1", submit: true })).toHaveProperty("error");
  expect(ctx.confirm).not.toHaveBeenCalled();
  expect(actions()).toEqual([]);
});

test("a point of the snapshot becomes a point of the page", async () => {
  await run("screenshot");
  await run("click", { x: 100, y: 200, target: "" });
  expect(actions()).toEqual([{ op: "click", args: { x: 150, y: 300 } }]);
});
