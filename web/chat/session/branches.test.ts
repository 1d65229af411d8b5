import { beforeEach, expect, test, vi } from "vitest";
import type { Message } from "@/shared/service";
import { loadCachedMessages } from "@/shared/store";
import { aMessage, collectEvents, type FakeService, fakeService, fakeStream, streamOf } from "@/shared/testing";
import { editQuestion } from "./branches";
import { ChatSession } from "./ChatSession";
import { loadChat } from "./load";
import { retryAnswer } from "./otherAnswers";
import { resumeAnswers } from "./resume";

const CHAT = "POST /api/chat";

const question = (id: string, content: string) => aMessage({ id, role: "user", content });
const answer = (id: string, content: string, group_id: string) =>
  aMessage({ id, content, group_id, model_id: "gemini-4" });
const conversation = [
  question("q1", "Первый"),
  answer("a1", "Ответ один", "q1"),
  question("q2", "Второй"),
  answer("a2", "Ответ два", "q2"),
];

let service: FakeService;
let toasts: unknown[];

beforeEach(() => {
  vi.useFakeTimers();
  service = fakeService({ "GET /api/chats/c": { messages: conversation } });
  toasts = collectEvents("toast");
});

async function openChat() {
  const session = new ChatSession({ chatId: "c", seed: {}, code: false });
  session.host = { onCreated: vi.fn(), onOpen: vi.fn() };
  session.messageStore.subscribe(() => resumeAnswers(session));
  await loadChat(session, "c");
  return session;
}

const ids = (messages: readonly Message[]) => messages.map(({ id }) => id);

test("a branch goes on with its own copies of the earlier messages, so that they can be answered again", async () => {
  const copies = [question("q1b", "Первый"), answer("a1b", "Ответ один", "q1b")];
  const edited = [question("q2b", "Второй?"), answer("a2b", "Новый", "q2b")];
  service.on("POST /api/fork", { chatId: "b", attachments: [] });
  service.on("GET /api/chats/b", {
    messages: [...copies, ...edited],
    branches: [{ id: "c" }, { id: "b" }],
    versions: { q2b: { n: 2, total: 2, chats: ["c", "b"], msgs: ["q2", "q2b"] } },
  });
  service.on(
    CHAT,
    streamOf(
      { e: "chat", chatId: "b", isNew: false, questionId: "q2b" },
      { e: "start", id: "a2b", model: "gemini-4" },
      { e: "text", id: "a2b", t: "Новый" },
      { e: "done", id: "a2b" },
    ),
  );
  const session = await openChat();

  await editQuestion(session, "q2", " Второй? ");
  expect(service.sent(CHAT).map(({ body }) => body)).toMatchObject([{ chatId: "b", content: "Второй?" }]);
  expect([session.state.chatId, ids(session.messages)]).toEqual(["b", ["q1b", "a1b", "q2b", "a2b"]]);
  expect(session.state.meta).toMatchObject({ branches: [{ id: "c" }, { id: "b" }], versions: { q2b: { n: 2 } } });
  expect(ids((await loadCachedMessages("b")) ?? [])).toEqual(["q1b", "a1b", "q2b", "a2b"]);
  expect(session.host?.onCreated).toHaveBeenCalledExactlyOnceWith("b");

  service.on(CHAT, streamOf());
  const [, copy] = session.messages;
  if (copy) await retryAnswer(session, copy, "q1b");
  expect(service.sent(CHAT)[1]?.body).toMatchObject({ chatId: "b", answerTo: "q1b", replace: "a1b" });
});

test("a branch whose stored start is not what was shown keeps what was shown", async () => {
  service.on("POST /api/fork", { chatId: "b", attachments: [] });
  service.on("GET /api/chats/b", { messages: [question("x", "Другое")] });
  service.on(CHAT, streamOf({ e: "chat", chatId: "b", isNew: false, questionId: "q2b" }, { e: "start", id: "a2b" }));
  const session = await openChat();
  await editQuestion(session, "q2", "Второй?");
  expect(ids(session.messages)).toEqual(["q1", "a1", "q2b", "a2b"]);
});

test.each([
  ["offline", () => new TypeError("failed")],
  ["cut before any answer", () => streamOf({ e: "chat", chatId: "c", isNew: false, questionId: "q1" })()],
  ["failed in the stream", () => streamOf({ e: "error", message: "Модель недоступна" })()],
])("an attempt to answer again that is %s puts the earlier answer back in its place", async (_, failure) => {
  service.on(CHAT, failure);
  const session = await openChat();
  const [, first] = conversation;
  if (first) await retryAnswer(session, first, "q1");
  expect(session.messages).toEqual(conversation);
  expect(await loadCachedMessages("c")).toEqual(conversation);
  expect([session.busy, toasts.length]).toEqual([false, 1]);
});

test("an answer again that was stopped before it began puts the earlier one back", async () => {
  const stream = fakeStream();
  service.on(CHAT, stream.response);
  const session = await openChat();
  const [, first] = conversation;
  const asked = first && retryAnswer(session, first, "q1");
  await vi.advanceTimersByTimeAsync(0);
  expect(ids(session.messages)).toEqual(["q1", "q2", "a2"]);
  session.state.turn?.stop();
  await asked;
  expect(session.messages).toEqual(conversation);
});
