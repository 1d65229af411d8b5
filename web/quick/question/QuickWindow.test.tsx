import "@/shared/testing/inApp";
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, onTestFinished, test, vi } from "vitest";
import { modelsOfKind } from "@/shared/catalog";
import { ApiError, type ChatRequest, OfflineError, type StreamEvent } from "@/shared/service";
import { temporaryQuestion } from "@/shared/store";
import { fakeBridge } from "@/shared/testing";
import { QuickWindow } from "./QuickWindow";

type Stream = (request: ChatRequest, receive: (event: StreamEvent) => void, signal: AbortSignal) => Promise<void>;

const service = vi.hoisted(() => ({ streamChat: vi.fn<Stream>(), stopOnServer: vi.fn(), upload: vi.fn() }));
vi.mock("@/shared/service", async (original) => ({ ...(await original<object>()), ...service }));

const [FIRST = "", SECOND = ""] = modelsOfKind("text").flatMap(({ id, popular }) => (popular ? id : []));
const BEGINNING: StreamEvent[] = [
  { e: "chat", chatId: "c1", isNew: true, questionId: "u1" },
  { e: "start", id: "a1", model: FIRST },
  { e: "text", id: "a1", t: "Начало" },
];
const WHOLE: StreamEvent[] = [...BEGINNING, { e: "done", id: "a1" }];

function answerWith(events: StreamEvent[], end: "clean" | "never" | Error = "clean") {
  service.streamChat.mockImplementation(async (_, receive, signal) => {
    events.forEach(receive);
    if (end instanceof Error) throw end;
    if (end === "never") await new Promise((_, reject) => signal.addEventListener("abort", reject));
  });
}

const field = () => screen.getByLabelText<HTMLTextAreaElement>("Вопрос");
const type = (value: string) => fireEvent.change(field(), { target: { value } });
const press = (key: string, more = {}) => act(async () => void fireEvent.keyDown(field(), { key, ...more }));
const lastRequest = () => service.streamChat.mock.lastCall?.[0];

async function openWindow() {
  vi.stubGlobal("matchMedia", () => ({ matches: false }));
  for (const mock of Object.values(service)) mock.mockReset();
  const bridge = fakeBridge({ token_get: "token" });
  await act(async () => render(<QuickWindow />));
  return { bridge, emit: (name: string, payload?: unknown) => act(async () => bridge.emit(name, payload)) };
}

async function ask(question = "Вопрос?") {
  type(question);
  await press("Enter");
}

test.each<[string, StreamEvent[], "clean" | Error, string]>([
  ["Нет связи с сервером", [], new OfflineError(), "Вопрос?"],
  ["Лимит исчерпан", [], new ApiError("Лимит исчерпан", 402), "Вопрос?"],
  ["Связь прервалась", BEGINNING, new TypeError("lost"), ""],
  ["Связь прервалась", BEGINNING, "clean", ""],
])("a failure says «%s», and gives an unanswered question back", async (text, events, end, draft) => {
  await openWindow();
  answerWith(events, end);
  await ask();

  expect((await screen.findByRole("alert")).textContent).toContain(text);
  expect(field().value).toBe(draft);
});

test("the session is looked up at every question and every attachment", async () => {
  const { bridge, emit } = await openWindow();
  answerWith(WHOLE);
  bridge.on("token_get", null);
  await ask();
  expect(screen.getByRole("alert").textContent).toBe("Сначала войдите в основном окне Тевло");
  bridge.on("plugin:fs|stat", { size: 3, isFile: true });
  bridge.on("plugin:fs|read_file", new Uint8Array(3));
  await emit("quick-reset");
  await emit("quick-attach", { path: "/tmp/shot.png", screen: true });
  await waitFor(() => expect(screen.getByRole("alert").textContent).toBe("Сначала войдите в основном окне Тевло"));
  expect(service.upload).not.toHaveBeenCalled();

  bridge.on("token_get", "token");
  await press("Enter");
  await ask("Ещё");
  expect(service.streamChat.mock.calls.map(([{ content, chatId }]) => [content, chatId])).toEqual([
    ["Вопрос?", null],
    ["Ещё", "c1"],
  ]);
});

test("Escape closes the list first, and then stops the answer and hides", async () => {
  const { bridge } = await openWindow();
  answerWith(BEGINNING, "never");
  await ask();
  const opener = screen.getByTitle("Модель для быстрого вопроса - запомнится");
  opener.focus();
  fireEvent.click(opener);
  expect(document.activeElement).toBe(screen.getByRole("option", { selected: true }));
  await press("Escape");
  expect(screen.queryByRole("listbox")).toBeNull();
  expect(document.activeElement).toBe(opener);
  expect(service.stopOnServer).not.toHaveBeenCalled();

  await press("Escape");
  expect(service.stopOnServer).toHaveBeenCalledWith({ rid: lastRequest()?.rid });
  expect(bridge.calls("quick_hide")).toHaveLength(1);
  await screen.findByText("Начало");
  expect(screen.queryByRole("alert")).toBeNull();
});

test("the list opens on the chosen model, and a model chosen sends the focus back to the question", async () => {
  await openWindow();
  fireEvent.click(screen.getByTitle("Модель для быстрого вопроса - запомнится"));
  expect(document.activeElement).toBe(screen.getByRole("option", { name: /Авто/ }));
  const stops = screen.getAllByRole("option").filter((option) => option.tabIndex === 0);
  expect(stops).toEqual([document.activeElement]);
  fireEvent.keyDown(document.activeElement as HTMLElement, { key: "ArrowDown" });
  const next = document.activeElement as HTMLElement;
  expect(next.getAttribute("role")).toBe("option");
  fireEvent.click(next);
  expect(screen.queryByRole("listbox")).toBeNull();
  expect(document.activeElement).toBe(field());
  expect(localStorage.getItem("quick_model")).toBe(FIRST);
});

test("a conversation outlives ten minutes away and no more; the typed text stays", async () => {
  const { emit } = await openWindow();
  answerWith(WHOLE);
  await ask();
  type("черновик");
  const now = vi.spyOn(Date, "now").mockReturnValue(1);
  fireEvent.blur(window);

  now.mockReturnValue(600_001);
  await emit("quick-show");
  expect(screen.queryByLabelText("Ответ")).not.toBeNull();
  now.mockReturnValue(600_002);
  await emit("quick-show");
  expect(screen.queryByLabelText("Ответ")).toBeNull();
  expect(field().value).toBe("черновик");
});

test("a screenshot borrows a model that sees, and nothing is sent while it uploads", async () => {
  const blind = modelsOfKind("text").find(({ caps }) => !caps.includes("vision"))?.id ?? "";
  localStorage.setItem("quick_model", blind);
  const { bridge, emit } = await openWindow();
  bridge.on("plugin:fs|stat", { size: 3, isFile: true });
  bridge.on("plugin:fs|read_file", new Uint8Array(3));
  let finishUpload = () => {};
  service.upload.mockImplementation(
    ({ name, type }) =>
      new Promise((resolve) => {
        finishUpload = () => resolve({ name, type, url: "/f/1", size: 3 });
      }),
  );
  answerWith(WHOLE);

  await emit("quick-attach", { path: "/tmp/shot.png", screen: true });
  await screen.findByText("Загружаем…");
  await ask("Что тут?");
  expect(lastRequest()).toBeUndefined();
  await act(async () => finishUpload());
  await press("Enter");

  expect(lastRequest()).toMatchObject({ models: [FIRST], content: "Что тут?", attachments: [{ name: "ekran.png" }] });
  expect(localStorage.getItem("quick_model")).toBe(blind);
});

test.each([
  ["Повторить", FIRST, null],
  ["Другая модель", SECOND, SECOND],
])("«%s» replaces a failed answer", async (button, model, stored) => {
  await openWindow();
  answerWith([...BEGINNING, { e: "error", id: "a1", message: "overloaded" }]);
  await ask();
  fireEvent.click(await screen.findByText(button));

  await waitFor(() => expect(lastRequest()).toMatchObject({ models: [model], answerTo: "u1", replace: "a1" }));
  expect(localStorage.getItem("quick_model")).toBe(stored);
});

test("a paste that only reached the clipboard shows the window again, with the paste key as this system writes it", async () => {
  const { bridge } = await openWindow();
  bridge.on("paste_text", "clipboard");
  answerWith(WHOLE);
  await ask();
  fireEvent.click(await screen.findByText("Вставить в приложение"));

  await screen.findByText("Ответ в буфере обмена - вставьте его сами (Ctrl+V)");
  expect(bridge.calls("paste_text")).toEqual([{ text: "Начало", restore: false }]);
  expect(bridge.calls("plugin:window|show")).toHaveLength(1);
});

test("an answer that the service finishes after its stream is followed by the main window, and ends here too", async () => {
  history.replaceState(null, "", "/quick.html");
  onTestFinished(() => history.replaceState(null, "", "/"));
  const { bridge, emit } = await openWindow();
  answerWith([...BEGINNING, { e: "pending", id: "a1" }]);
  await ask();
  await screen.findByText("Начало");
  expect(bridge.calls("plugin:event|emit")).toContainEqual({ event: "track-pending", payload: "a1" });

  const finished = (id: string, content: string) => ({ ...temporaryQuestion(content, []), id, role: "assistant" });
  await emit("msg-update-remote", finished("a2", "Чужой ответ"));
  await emit("msg-update-remote", finished("a1", "Готово"));
  await screen.findByText("Готово");
  expect(screen.queryByText("Чужой ответ")).toBeNull();
  expect(screen.getByText("Вставить в приложение")).toBeTruthy();
});
