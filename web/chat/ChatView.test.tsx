import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { StrictMode } from "react";
import { beforeEach, expect, onTestFinished, test, vi } from "vitest";
import { emit } from "@/shared/events";
import { resetStore, setStore, takeDrafts } from "@/shared/store";
import { aMessage, collectEvents, type FakeService, fakeService, fakeStream, reply, streamOf } from "@/shared/testing";
import { ChatView } from "./ChatView";
import { queueFocusHit } from "./focus/focusHit";

const CHAT = "POST /api/chat";
const COMPACT = "POST /api/chats/c/compact";

const created = { e: "chat", chatId: "c", isNew: true, questionId: "q1" };
const start = { e: "start", id: "a1", model: "gpt-6.1" };
const text = (t: string) => ({ e: "text", id: "a1", t });
const done = { e: "done", id: "a1" };

const asked = aMessage({ id: "q", role: "user", content: "Что нарядить?" });
const answered = aMessage({ id: "a", content: "Нарядите ёлку", group_id: "q" });

let service: FakeService;

beforeEach(() => {
  service = fakeService({
    [CHAT]: streamOf(created, start, text("Готово"), done),
    "GET /api/chats/c": { messages: [asked, answered] },
  });
});

const composer = () => screen.getByRole<HTMLTextAreaElement>("textbox");
const button = (name: string) => screen.queryByRole("button", { name });
const press = async (name: string) => userEvent.click(await screen.findByRole("button", { name }));
const bodies = (route: string) => service.sent(route).map(({ body }) => body);

function holdAnswer() {
  const stream = fakeStream();
  service.on(CHAT, stream.response);
  return stream;
}

test("a seed's question is sent once, and its chat keeps the seed and is not loaded again", async () => {
  const onCreated = vi.fn();
  const seed = { text: "Привет", projectName: "Ремонт" };
  const { rerender } = render(<ChatView seed={seed} onCreated={onCreated} />, { wrapper: StrictMode });
  await waitFor(() => expect(onCreated).toHaveBeenCalledExactlyOnceWith("c"));
  rerender(<ChatView chatId="c" />);
  expect(screen.getByText("Ремонт")).toBeDefined();
  expect(screen.getByText("Готово")).toBeDefined();
  expect([service.sent(CHAT).length, service.sent("GET /api/chats/c").length]).toEqual([1, 0]);
});

test("an answer that ends after the user has gone to another chat stays out of it", async () => {
  const stream = holdAnswer();
  const onCreated = vi.fn();
  const { rerender } = render(<ChatView seed={{ text: "Привет" }} onCreated={onCreated} />);
  rerender(<ChatView chatId="c" onCreated={onCreated} />);
  await screen.findByText("Нарядите ёлку");
  stream.send({ ...created, chatId: "other" }, start, text("Чужое"), done);
  stream.end();
  await waitFor(() => expect(service.sent("GET /api/chats")).toHaveLength(1));
  expect(screen.queryByText("Чужое")).toBeNull();
  expect(onCreated).not.toHaveBeenCalled();
});

test("leaving a chat lets go of its resumed answer", async () => {
  service.on("GET /api/chats/c", { messages: [{ ...answered, status: "streaming" }] });
  service.on("GET /api/messages/a/live", fakeStream().response);
  const { unmount } = render(<ChatView chatId="c" />);
  await press("Остановить");
  expect(bodies("POST /api/chat/stop")).toEqual([{ ids: ["a"] }]);
  const [live] = service.sent("GET /api/messages/a/live");
  expect(live?.signal?.aborted).toBe(false);
  unmount();
  expect(live?.signal?.aborted).toBe(true);
});

test.each([
  ["ends", { text: "Вопрос", attachments: [], private: false }],
  ["goes on", null],
])("a question in the composer of a view that goes as its session %s waits for its user", async (_, unsent) => {
  const anna = { id: "anna" };
  setStore({ authed: true, me: { user: anna } });
  onTestFinished(() => setStore({ authed: null, me: null }));
  const { unmount } = render(<ChatView />);
  await userEvent.type(composer(), "Вопрос");
  if (unsent) await act(() => resetStore({ keepDrafts: true }));
  unmount();
  expect(takeDrafts(anna)).toEqual(unsent);
});

test("Enter sends, but not a blank text, with Shift, or while an input method composes", async () => {
  const toasts = collectEvents("toast");
  render(<ChatView />);
  await press("У трёх");
  expect(toasts).toEqual([expect.stringMatching(/^Следующий вопрос уйдёт трём моделям: GPT.*, Claude.*, Gemini/)]);
  await userEvent.type(composer(), " {Enter}раз{Shift>}{Enter}{/Shift}два");
  fireEvent.keyDown(composer(), { key: "Enter", isComposing: true });
  expect(bodies(CHAT)).toEqual([]);
  await userEvent.keyboard("{Enter}");
  expect(bodies(CHAT)).toMatchObject([{ content: "раз\nдва", models: ["gpt-6.1", "claude-sonnet-5.5", "gemini-4"] }]);
  expect([composer().value, document.activeElement]).toEqual(["", composer()]);
});

test("the compaction command waits in the composer while an answer streams", async () => {
  const stream = holdAnswer();
  service.on(COMPACT, { message: aMessage({ id: "n", content: "Про ёлку", params: { compact: true, count: 4 } }) });
  render(<ChatView chatId="c" />);
  await screen.findByText("Нарядите ёлку");
  await userEvent.type(composer(), "Ещё{Enter}/c{Escape}");
  expect(screen.queryByRole("listbox", { name: "Команды" })).toBeNull();
  await userEvent.keyboard("o{Enter}{Tab}коротко{Enter}");
  expect([composer().value, bodies(COMPACT)]).toEqual(["/compact коротко", []]);

  stream.send(start, done);
  stream.end();
  await screen.findByRole("button", { name: "Отправить" });
  await userEvent.keyboard("{Enter}");
  await press("Показать резюме");
  expect(screen.getByText("Про ёлку")).toBeDefined();
  expect([composer().value, bodies(COMPACT)]).toEqual(["", [{ instructions: "коротко" }]]);
});

test("a failed fork keeps the edit; a good one can be left again in a window that never learns of it", async () => {
  const branches = [{ id: "c" }, { id: "branch" }];
  service.on("POST /api/fork", reply(500));
  service.on("GET /api/chats/branch", { branches });
  service.on(CHAT, streamOf({ ...created, chatId: "branch", isNew: false }, start, text("Сосну"), done));
  render(<ChatView chatId="c" />);
  await press("Изменить вопрос - ответ придёт в новой ветке");
  await userEvent.keyboard(" Ещё{Enter}");
  await waitFor(() => expect(button("Остановить")).toBeNull());
  expect(screen.getByText("Нарядите ёлку")).toBeDefined();

  service.on("POST /api/fork", { chatId: "branch" });
  await userEvent.keyboard("{Enter}");
  const list = await screen.findByTitle("Ветки разговора");
  expect(bodies(CHAT)).toMatchObject([{ chatId: "branch", content: "Что нарядить? Ещё" }]);
  expect(screen.queryByText("Нарядите ёлку")).toBeNull();
  await userEvent.selectOptions(list, "Исходная ветка");
  await screen.findByText("Нарядите ёлку");
});

test("a summary that comes after a fork stays out of the new branch", async () => {
  const summary = fakeStream();
  service.on(COMPACT, summary.response);
  service.on("POST /api/fork", { chatId: "branch" });
  service.on(CHAT, streamOf({ ...created, chatId: "branch", isNew: false }, start, text("Сосну"), done));
  render(<ChatView chatId="c" />);
  await screen.findByText("Нарядите ёлку");
  await userEvent.type(composer(), "/compact{Enter}");
  await press("Изменить вопрос - ответ придёт в новой ветке");
  await userEvent.keyboard("{Enter}");
  await screen.findByText("Сосну");
  expect(screen.getByText("Сжимаю переписку…")).toBeDefined();

  summary.send({ message: aMessage({ id: "n", params: { compact: true } }) });
  summary.end();
  await waitFor(() => expect(screen.queryByText("Сжимаю переписку…")).toBeNull());
  expect(button("Показать резюме")).toBeNull();
});

test("a streaming answer grows in the thread, and its result in the open panel", async () => {
  const stream = holdAnswer();
  const program = `\`\`\`py\ndef greet():\n${"    pass\n".repeat(15)}`;
  service.on("GET /api/chats/c", { messages: [asked, { ...answered, content: `${program}\`\`\`` }] });
  render(<ChatView chatId="c" />);
  await userEvent.click(await screen.findByRole("button", { name: /greet/ }));
  await userEvent.type(screen.getByLabelText("Что изменить в результате"), "короче{Enter}");

  stream.send(start, text("Вот"));
  await screen.findByText("Вот");
  stream.send(text(" код"));
  await screen.findByText("Вот код");
  stream.send(text(`\n\n${program}`));
  await screen.findByText("v2 / v2");
  stream.send(text("    farewell()"));
  await waitFor(() => expect(screen.getByLabelText("Результат").textContent).toContain("farewell()"));
});

test("an answer that is still reasoning shows it in its folded reasoning, until its text comes", async () => {
  const stream = holdAnswer();
  render(<ChatView />);
  await userEvent.type(composer(), "Подумай{Enter}");
  stream.send(created, start, { e: "reasoning", id: "a1", t: "Сначала условие" });
  const summary = await screen.findByText("Ход рассуждений");
  expect(summary.closest("details")?.open).toBe(false);
  const working = () => screen.queryAllByRole("img", { name: "Модель пишет ответ" });
  expect(working().map((dots) => dots.closest("summary"))).toEqual([summary]);
  stream.send(text("Ответ"));
  await screen.findByText("Ответ");
  expect(working()).toEqual([]);
});

test("Escape closes the slash menu before the result panel, wherever the focus is", async () => {
  const program = `\`\`\`py\ndef greet():\n${"    pass\n".repeat(15)}\`\`\``;
  service.on("GET /api/chats/c", { messages: [asked, { ...answered, content: program }] });
  render(<ChatView chatId="c" />);
  await userEvent.click(await screen.findByRole("button", { name: /greet/ }));
  const field = screen.getByLabelText<HTMLTextAreaElement>("Ответить…");
  await userEvent.type(field, "/c");
  await userEvent.click(screen.getByLabelText("Результат"));
  const shown = () => [screen.queryByRole("listbox", { name: "Команды" }), screen.queryByLabelText("Результат")];
  await userEvent.keyboard("{Escape}");
  expect(shown().map(Boolean)).toEqual([false, true]);
  await userEvent.keyboard("{Escape}");
  expect(shown().map(Boolean)).toEqual([false, false]);
  expect(field.value).toBe("/c");
});

test("a failed answer can go to another model, unless it is one of several", async () => {
  const failed = { ...answered, content: "", status: "error", error: "Сбой" };
  service.on("GET /api/chats/c", { messages: [asked, failed] });
  service.on("GET /api/chats/two", { messages: [asked, failed, { ...answered, id: "b" }] });
  const { rerender } = render(<ChatView chatId="two" />);
  await screen.findByRole("button", { name: "Повторить" });
  expect(button("На другой модели")).toBeNull();

  rerender(<ChatView chatId="c" />);
  await press("На другой модели");
  await userEvent.keyboard("sonar pro");
  await userEvent.click(screen.getByText(/^(Perplexity )?Sonar Pro$/));
  expect(bodies(CHAT)).toMatchObject([{ models: ["sonar-pro"], content: "", answerTo: "q", replace: "a" }]);
});

test("the memory card sends the user's choice", async () => {
  const toasts = collectEvents("toast");
  service.on("POST /api/memory/suggest", { id: "m", fact: "работает врачом" });
  render(<ChatView seed={{ text: "Я врач" }} />);
  await press("Запомнить");
  expect(screen.queryByText("работает врачом")).toBeNull();
  await waitFor(() => expect(toasts).toEqual(["Запомнил - учтут все модели во всех чатах"]));
  expect(bodies("POST /api/memory/suggest").at(-1)).toEqual({ id: "m", yes: true });
});

test("a jump waits for its chat to load, then goes to the found words", async () => {
  const scrolledTo: string[] = [];
  Element.prototype.scrollIntoView = function scrollIntoView() {
    scrolledTo.push(`${this.tagName} ${this.textContent}`);
  };
  render(<ChatView chatId="c" />);
  queueFocusHit("c", "a", " ЕЛКУ ");
  await waitFor(() => expect(scrolledTo).toEqual(["P Нарядите ёлку"]));
  expect(document.querySelector(".msg-hit")?.getAttribute("data-message-id")).toBe("a");
});

test("the code workspace drives its pane, and hears of a streaming answer only every 300 ms", async () => {
  vi.useFakeTimers();
  const pass = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
  const stream = holdAnswer();
  const onState = vi.fn();
  const atts = [{ name: "a.py", type: "text/plain", url: "/a", size: 1, text: "pass", project: true }];
  render(<ChatView code onState={onState} onVoice={() => {}} />);
  expect(["Поиск", "Приватно", "Голос", "Сравнить", "У трёх"].filter(button)).toEqual([]);

  act(() => emit("code-setinput", (current) => `${current}черновик`));
  act(() => emit("code-setatts", atts));
  expect(onState).toHaveBeenLastCalledWith({ msgs: [], atts, busy: false, chatId: null, phase: "ready" });
  act(() => emit("code-ask", "Почини"));
  expect(onState.mock.lastCall?.[0]).toMatchObject({ msgs: [{ attachments: atts }], atts: [], busy: true });
  onState.mockClear();
  stream.send(created, start);
  for (let piece = 0; piece < 10; piece++) {
    stream.send(text("."));
    await pass(60);
  }
  expect(onState).toHaveBeenCalledTimes(1);
  expect(bodies(CHAT)).toMatchObject([
    { content: "Почини", code: true, models: ["claude-sonnet-5.5"], attachments: atts },
  ]);

  stream.send(done);
  stream.end();
  await pass(0);
  expect(onState).toHaveBeenLastCalledWith(expect.objectContaining({ atts: [], busy: false, chatId: "c" }));
  expect(composer().value).toBe("черновик");
});

test("a code chat that failed to load tells the workspace so, and loads again when it asks", async () => {
  service.on("GET /api/chats/c", reply(500));
  const onState = vi.fn();
  render(<ChatView code chatId="c" onState={onState} />);
  expect(onState).toHaveBeenLastCalledWith(expect.objectContaining({ chatId: "c", phase: "loading" }));
  await waitFor(() =>
    expect(onState).toHaveBeenLastCalledWith(
      expect.objectContaining({ phase: "failed", loadError: expect.objectContaining({ status: 500 }) }),
    ),
  );

  service.on("GET /api/chats/c", { messages: [asked, answered] });
  act(() => emit("code-reload", undefined));
  await waitFor(() => expect(onState).toHaveBeenLastCalledWith(expect.objectContaining({ phase: "ready" })));
  expect(onState.mock.lastCall?.[0].msgs).toHaveLength(2);
  expect(service.sent("GET /api/chats/c")).toHaveLength(2);
});

test("an empty composer is sized by its whole hint, and by the text once there is some", async () => {
  render(<ChatView code onVoice={() => {}} />);
  const sizer = () => composer().closest(".c-field")?.getAttribute("data-text");
  expect(sizer()).toBe("Опишите задачу: что сделать, на каком языке, как запускать");
  await userEvent.type(composer(), "Змейка");
  expect(sizer()).toBe("Змейка");
});
