import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { collectEvents, fakeService, reply, type SentRequest } from "@/shared/testing";
import type { LibraryItem } from "./api";
import { mediaFileName, parseToolHref } from "./items";
import { MediaLibraryView } from "./MediaLibraryView";

const anItem = (title: string, fields: Partial<LibraryItem> = {}): LibraryItem => ({
  id: title,
  title,
  type: "image",
  url: "/api/media/1.png",
  chatTitle: "",
  chatId: "c",
  source: "chat",
  created_at: "2024-03-05T10:00:00Z",
  ...fields,
});

function openLibrary(answer: object) {
  const service = fakeService({ "GET /api/library": answer });
  const exits = { onOpen: vi.fn(), onAsk: vi.fn(), onStudio: vi.fn(), onTool: vi.fn() };
  render(<MediaLibraryView {...exits} />);
  return { ...exits, service, queries: () => service.sent().map(({ url }) => url.search) };
}

const click = async (text: string) => fireEvent.click(await screen.findByText(text));
const names = () => Array.from(document.querySelectorAll("article > b"), (name) => name.textContent);

beforeEach(() => localStorage.clear());

test.each<[string, Partial<LibraryItem>, string]>([
  ["Отчёт: итог/2024.PDF", { url: "/api/media/ab12.pdf?x=1" }, "Отчёт итог 2024.PDF"],
  ["", { type: "video", url: "/api/media/ab12" }, "Тевло.mp4"],
  ["", { chatTitle: "Мой\nчат" }, "Мой чат.png"],
  ["план.docx", { type: "file", url: "/api/media/ab12" }, "план.docx"],
  ["<?>", {}, "Тевло.png"],
  ["../.env", {}, "env.png"],
  ["..", { chatTitle: "Чат" }, "Тевло.png"],
  ["я".repeat(90), {}, `${"я".repeat(80)}.png`],
])("%j with %j is saved as %j", (title, fields, name) => {
  expect(mediaFileName(anItem(title, fields))).toBe(name);
});

test.each([
  ["/video?tab=clips&job=a%2Fb", { tab: "clips", job: "a/b" }],
  ["/video?job=100%&tab=dub", { tab: "dub", job: "100%" }],
  ["/video?tab=dub", { tab: "dub", job: null }],
  ["/video?subtab=dub", null],
])("the link %s leads to %j", (href, place) => {
  expect(parseToolHref(href)).toEqual(place);
});

test("a slow reply never shows under the tab chosen after it, which is remembered", async () => {
  localStorage.setItem("media_tab", "unknown");
  let answerAll = (_: object) => {};
  const all = new Promise((resolve) => {
    answerAll = resolve;
  });
  const { queries } = openLibrary(({ url }: SentRequest) => (url.search ? { items: [] } : all));
  await click("Файлы");
  await screen.findByText(/Файлов пока нет/);
  answerAll({ items: [anItem("поздняя")] });
  await act(() => new Promise((done) => setTimeout(done)));
  expect(names()).toEqual([]);
  expect(queries()).toEqual(["", "?type=file"]);
  expect(localStorage.getItem("media_tab")).toBe("file");
});

test("a failed page keeps what is shown, and is asked for again", async () => {
  const { service, queries } = openLibrary(reply(500));
  await screen.findByText("Ошибка 500");
  expect(screen.queryByText("Пока пусто")).toBeNull();
  service.on("GET /api/library", { items: [anItem("а")], next: "c1" });
  await click("Повторить");
  await screen.findByText("а");

  service.on("GET /api/library", reply(503, { error: "Занято" }));
  await click("Показать ещё");
  await screen.findByText(/^Не удалось обновить/);
  expect(names()).toEqual(["а"]);
  service.on("GET /api/library", { items: [anItem("б")] });
  await click("Повторить");
  await screen.findByText("б");
  expect(names()).toEqual(["а", "б"]);
  expect(queries()).toEqual(["", "", "?before=c1", "?before=c1"]);
  expect(screen.queryByText("Показать ещё")).toBeNull();
});

test("an item leads to its chat or job, and only the service's own picture to a new request", async () => {
  const toasts = collectEvents("toast");
  const foreign = { source: "clips", url: "https://cdn.test/1.png" };
  const { onOpen, onTool, onAsk } = openLibrary({
    items: [anItem("кот"), anItem("клип", { ...foreign, href: "?tab=clips&job=7" }), anItem("ничей", foreign)],
  });
  for (const open of await screen.findAllByLabelText(/^Открыть (чат|задачу)$/)) fireEvent.click(open);
  expect([onOpen.mock.calls, onTool.mock.calls, toasts]).toEqual([
    [["c"]],
    [["clips", "7"]],
    ["Не получилось открыть"],
  ]);
  expect(screen.getAllByText("В запрос")).toHaveLength(1);

  fireEvent.click(screen.getByLabelText("Открыть картинку: кот"));
  await click("В новый запрос");
  expect(onAsk).toHaveBeenCalledWith({ name: "кот", type: "image/png", url: "/api/media/1.png", size: 0 });
  expect(document.querySelector("[role=dialog]")).toBeNull();
});

test.each([
  ["", /^Здесь появится всё/, "Нарисовать картинку", "image"],
  ["image", /^Картинок пока нет/, "Нарисовать картинку", "image"],
  ["video", /^Видео пока нет/, "Открыть «Видео»", "video"],
  ["audio", /^Аудио пока нет/, "Создать песню", "music"],
  ["file", /^Файлов пока нет/, null, null],
])("the empty tab %j says what will be there, and where to make it", async (tab, text, label, kind) => {
  localStorage.setItem("media_tab", tab);
  const { onStudio, queries } = openLibrary({ items: [] });
  const empty = (await screen.findByText(text)).parentElement;
  expect(queries()).toEqual([tab && `?type=${tab}`]);
  const invitation = empty?.querySelector("button");
  expect(invitation?.textContent ?? null).toBe(label);
  if (invitation) fireEvent.click(invitation);
  expect(onStudio.mock.calls).toEqual(kind ? [[kind]] : []);
});

test.each([
  ["pictures alone are placed in order", [], false],
  ["a song's full-width row has its gaps filled", [{ type: "audio", url: "/api/media/2.mp3" }], true],
] satisfies [string, Partial<LibraryItem>[], boolean][])("%s", async (_, others, isDense) => {
  const items = [anItem("a"), ...others.map((fields, index) => anItem(`другое ${index}`, fields)), anItem("b")];
  openLibrary({ items });
  await screen.findByText("b");
  expect(document.querySelector(".media-grid")?.classList.contains("with-rows")).toBe(isDense);
});
