import { beforeEach, describe, expect, test, vi } from "vitest";
import { notify } from "@/shared/desktop";
import { errorText } from "@/shared/errors";
import type { Attachment } from "@/shared/service";
import { cacheMessages, loadCachedMessages, setStore } from "@/shared/store";
import {
  aChat,
  aMessage,
  collectEvents,
  type FakeService,
  fakeService,
  fakeStream,
  reply,
  streamOf,
} from "@/shared/testing";
import { submitDraft } from "../composer/submit";
import { ChatSession } from "./ChatSession";
import { loadChat } from "./load";
import { mergeAnswers, retryAnswer, switchVariant } from "./otherAnswers";
import { resumeAnswers } from "./resume";
import { sendQuestion } from "./send";
import type { ChatSetup } from "./state";
import { stopAnswering } from "./turn";

vi.mock(import("@/shared/desktop"), async (original) => ({ ...(await original()), notify: vi.fn(async () => {}) }));

const CHAT = "POST /api/chat";
const LIVE = "GET /api/messages/a/live";
const MEMORY = "POST /api/memory/suggest";

const created = { e: "chat", chatId: "c", isNew: true, questionId: "q" };
const start = { e: "start", id: "a", model: "gpt-6.1" };
const text = (t: string) => ({ e: "text", id: "a", t });
const done = { e: "done", id: "a" };

const file = (name: string): Attachment => ({ name, type: "text/plain", url: `/${name}`, size: 1 });
const asked = aMessage({ id: "q", role: "user", content: "Вопрос" });
const answered = (id: string) => aMessage({ id, content: id, group_id: "q", model_id: "gemini-4" });

let service: FakeService;
let toasts: unknown[];

beforeEach(() => {
  vi.useFakeTimers();
  vi.mocked(notify).mockClear();
  service = fakeService({ [CHAT]: streamOf(created, start, text("Ответ"), done) });
  toasts = collectEvents("toast");
});

const pass = (ms = 0) => vi.advanceTimersByTimeAsync(ms);
const shown = ({ messages }: ChatSession) => messages.map(({ content, status }) => `${content} ${status}`);

function newChat(setup: Partial<ChatSetup> = {}) {
  const session = new ChatSession({ chatId: null, seed: {}, code: false, ...setup });
  session.host = { onCreated: vi.fn(), onOpen: vi.fn() };
  session.messageStore.subscribe(() => resumeAnswers(session));
  return session;
}

async function openChat(chat: object) {
  service.on("GET /api/chats/c", chat);
  const session = newChat({ chatId: "c" });
  await loadChat(session, "c");
  return session;
}

/** Asks, and leaves the rest of the stream to the test. */
async function startAnswer(session: ChatSession, ...events: object[]) {
  const stream = fakeStream();
  service.on(CHAT, stream.response);
  void sendQuestion(session, { text: "Вопрос" });
  stream.send(created, start, ...events);
  await pass();
  return stream;
}

describe("streaming", () => {
  test("many pieces make one change every 50 ms, and every 140 ms in a long answer", async () => {
    const session = newChat();
    const stream = await startAnswer(session, ...Array(100).fill(text("я")));
    const changes = vi.fn();
    session.messageStore.subscribe(changes);
    await pass(49);
    expect(changes).toHaveBeenCalledTimes(0);
    await pass(1);
    expect(changes).toHaveBeenCalledTimes(1);
    expect(session.messages[1]?.content).toHaveLength(100);

    stream.send(text("я".repeat(6000)));
    await pass(139);
    expect(changes).toHaveBeenCalledTimes(1);
    await pass(1);
    expect(changes).toHaveBeenCalledTimes(2);
  });

  test("a first answer makes the chat, keeps the chosen model, and is cached", async () => {
    service.on(CHAT, streamOf(created, { e: "auto", model: "gpt-6.1" }, start, text("Ответ"), done));
    const session = newChat({ seed: { assistant: "as_12345678", projectId: "p" } });
    await sendQuestion(session, { text: "Вопрос" });
    expect(session.host?.onCreated).toHaveBeenCalledExactlyOnceWith("c");
    expect(await loadCachedMessages("c")).toMatchObject([{ id: "q" }, { id: "a", group_id: "q", content: "Ответ" }]);

    await sendQuestion(session, { text: "Ещё" });
    const common = { attachments: [], rid: expect.any(String) };
    expect(service.sent(CHAT).map(({ body }) => body)).toEqual([
      { ...common, models: ["auto"], content: "Вопрос", chatId: null, assistant: "as_12345678", projectId: "p" },
      { ...common, models: ["gpt-6.1"], content: "Ещё", chatId: "c" },
    ]);
  });

  test("a file goes without words, but not while another is on its way", async () => {
    const session = newChat();
    session.draft.update({ text: "  ", attachments: [file("a")], uploading: 1 });
    submitDraft(session);
    await pass();
    expect([service.sent(CHAT), session.draft.state.attachments]).toEqual([[], [file("a")]]);
    session.draft.update({ uploading: 0 });
    submitDraft(session);
    await pass();
    expect(service.sent(CHAT).map(({ body }) => body)).toMatchObject([{ content: "", attachments: [file("a")] }]);
    expect(session.draft.state).toMatchObject({ text: "", attachments: [] });
  });

  test("stopping tells the service once and ends every answer", async () => {
    const session = newChat();
    await startAnswer(session, text("Нача"), { ...start, id: "b" });
    stopAnswering(session);
    await pass();
    const [request] = service.sent(CHAT).map(({ body }) => body as { rid: string });
    expect(service.sent("POST /api/chat/stop").map(({ body }) => body)).toEqual([{ rid: request?.rid, ids: [] }]);
    expect(shown(session)).toEqual(["Вопрос done", "Нача done", " done"]);
    expect([session.busy, toasts, service.sent(LIVE)]).toEqual([false, [], []]);
  });

  test("the search switch counts only while it is shown, and a user assistant's own search always", async () => {
    const session = newChat();
    for (const model of ["auto", "sonar-pro", "gpt-image"]) {
      session.update({ model, searchOn: true });
      await sendQuestion(session, { text: "Вопрос" });
    }
    const avatar = { kind: "letter", v: "Ю", color: "#246" } as const;
    const asst = { id: "as_12345678", name: "Юрист", avatar, description: "", starters: [], model_id: "auto" };
    for (const search of [true, false]) {
      const own = newChat({ seed: { assistant: asst.id, asst: { ...asst, search } } });
      await sendQuestion(own, { text: "Вопрос" });
    }
    expect(service.sent(CHAT).map(({ body }) => "search" in Object(body))).toEqual([true, false, false, true, false]);
  });

  test.each([
    [9000, false, 1],
    [5000, false, 0],
    [9000, true, 0],
  ])("an answer after %i ms, with the window focused: %s, notifies %i times", async (ms, focused, times) => {
    vi.spyOn(document, "hasFocus").mockReturnValue(focused);
    setStore({ chats: [aChat({ id: "c", title: "Отпуск" })] });
    const stream = await startAnswer(newChat());
    await pass(ms);
    stream.send(done);
    stream.end();
    await pass();
    const call = ["Ответ готов", "«Отпуск»", { action: "open-chat", arg: "c" }];
    expect(vi.mocked(notify).mock.calls).toEqual(Array(times).fill(call));
  });
});

describe("failures", () => {
  test.each([
    ["refused", reply(402, { error: "Не хватает кредитов" }), "Не хватает кредитов"],
    ["offline", new TypeError("failed"), "Нет связи с сервером - проверьте интернет"],
    ["ended at once", streamOf(), "Связь прервалась - вопрос вернулся в поле ввода, отправьте его ещё раз"],
    ["cut once stored", streamOf(created), "Связь прервалась - вопрос вернулся в поле ввода, отправьте его ещё раз"],
  ])("a question that is %s returns to the composer, but not over a draft", async (_, answer, message) => {
    service.on(CHAT, answer);
    const session = newChat();
    await sendQuestion(session, { text: "Вопрос", attachments: [file("a")] });
    expect(session.draft.state).toMatchObject({ text: "Вопрос", attachments: [file("a")] });
    expect([session.messages, session.busy, toasts.map(errorText)]).toEqual([[], false, [message]]);

    await sendQuestion(session, { text: "Другой", attachments: [file("b")] });
    expect(session.draft.state).toMatchObject({ text: "Вопрос", attachments: [file("a")] });
  });

  test("a refused second attempt puts the answer back in its place", async () => {
    const messages = [asked, answered("first"), answered("second")];
    const session = await openChat({ messages });
    service.on(CHAT, reply(429, { error: "Слишком часто" }));
    await retryAnswer(session, answered("first"), "q");
    expect(service.sent(CHAT)[0]?.body).toMatchObject({ models: ["gemini-4"], answerTo: "q", replace: "first" });
    expect(session.messages).toEqual(messages);
    expect(await loadCachedMessages("c")).toEqual(messages);
  });

  test("a cut answer goes on through the live stream, quietly and without a pause in being busy", async () => {
    const live = fakeStream();
    service.on(LIVE, live.response);
    const session = newChat();
    const stream = await startAnswer(session, text("Нач"));
    const busy = new Set<boolean>();
    session.store.subscribe(() => busy.add(session.busy));
    stream.cut();
    live.send({ e: "snapshot", id: "a", content: "Начало" }, text(" и"));
    await pass(50);
    expect(shown(session)).toEqual(["Вопрос done", "Начало и streaming"]);
    expect([[...busy], await loadCachedMessages("c")]).toEqual([[true], null]);

    live.send({ e: "end", message: aMessage({ id: "a", content: "Начало и конец" }) });
    await pass();
    expect([session.busy, toasts]).toEqual([false, []]);
    expect((await loadCachedMessages("c"))?.[1]?.content).toBe("Начало и конец");
  });

  test.each([
    ["Начало", { status: "done" }],
    ["", { status: "error", error: "Связь прервалась - ответ не получен" }],
  ])("an answer %j that the service has lost ends as %j", async (content, ending) => {
    const session = await openChat({ messages: [aMessage({ id: "a", status: "streaming", content })] });
    await pass();
    expect(session.messages).toMatchObject([ending]);
    expect(session.busy).toBe(false);
  });

  test("a variant that is gone changes nothing and says nothing", async () => {
    const session = await openChat({ messages: [asked, answered("a")] });
    await switchVariant(session, "a", 2);
    expect([shown(session), toasts]).toEqual([["Вопрос done", "a done"], []]);
  });
});

describe("opening", () => {
  test("the cached copy shows first, and a question asked meanwhile outlives the service's copy", async () => {
    await cacheMessages("c", [answered("старый")]);
    const stored = fakeStream();
    service.on("GET /api/chats/c", stored.response);
    const session = newChat({ chatId: "c" });
    void loadChat(session, "c");
    await pass();
    expect(shown(session)).toEqual(["старый done"]);

    await startAnswer(session);
    stored.send({ messages: [answered("новый")], model_id: "unknown" });
    stored.end();
    await pass();
    expect(shown(session)).toEqual(["новый done", "Вопрос done", " streaming"]);
    expect(session.state.model).toBe("auto");
  });

  test.each([
    ["made private", async () => newChat({ seed: { private: true } })],
    ["reopened private", () => openChat({ messages: [asked], private: 1 })],
    ["of unknown privacy", () => openChat(reply(500))],
  ])("a chat %s never reaches the cache", async (_, open) => {
    await sendQuestion(await open(), { text: "Секрет" });
    await pass();
    expect(await loadCachedMessages("c")).toBeNull();
  });
});

test("only a new question in an ordinary chat is looked through for facts", async () => {
  await sendQuestion(newChat({ seed: { private: true } }), { text: "Я врач" });
  await sendQuestion(newChat({ code: true }), { text: "Я врач" });
  const session = await openChat({ messages: [asked, answered("x"), answered("y")] });
  await mergeAnswers(session, "q", session.messages.slice(1));
  expect(session.messages.at(-1)?.params).toEqual({ merged: true });
  await sendQuestion(newChat(), { text: "Я врач" });
  await pass();
  expect(service.sent(MEMORY).map(({ body }) => body)).toEqual([{ chatId: "c", questionId: "q" }]);
});
