import { readdirSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, expect, test } from "vitest";
import { chatsOf } from "./chat/index.ts";
import { creditsLeft } from "./credits.ts";
import { picture } from "./samples/index.ts";
import { type Server, startServer } from "./server.ts";
import { closeTestStandin, openTestStandin } from "./testing.ts";

type Event = Record<string, unknown>;

let folder: string;
let server: Server;
let token: string;

function call(path: string, body?: object, headers: Record<string, string> = {}): Promise<Response> {
  const isJson = body && !(body instanceof FormData);
  return fetch(`https://127.0.0.1:${server.port}${path}`, {
    method: body ? "POST" : "GET",
    headers: { authorization: `Bearer ${token}`, ...(isJson && { "content-type": "application/json" }), ...headers },
    body: isJson ? JSON.stringify(body) : (body as FormData | undefined),
  });
}

/** The events of a reply as they arrive, and whether it ended or broke. */
function follow(reply: Response): { events: Event[]; end: Promise<"ended" | "broke"> } {
  const events: Event[] = [];
  let rest = "";
  const collector = new WritableStream<string>({
    write(text) {
      const lines = (rest + text).split("\n");
      rest = lines.pop() ?? "";
      events.push(...lines.map((line) => JSON.parse(line)));
    },
  });
  const read = reply.body?.pipeThrough(new TextDecoderStream()).pipeTo(collector);
  return {
    events,
    end: Promise.resolve(read).then(
      () => "ended" as const,
      () => "broke" as const,
    ),
  };
}

const ask = async (values: object = {}) =>
  follow(await call("/api/chat", { models: ["gpt-6.1"], content: "Привет", ...values }));
const textOf = (events: Event[]) =>
  events.map((event) => (event.e === "text" ? event.t : (event.content ?? ""))).join("");

beforeEach(async () => {
  ({ folder, server, token } = await openTestStandin("standin-"));
});

afterEach(() => closeTestStandin({ folder, server }));

test.each([
  [401, "/api/chats", undefined, { authorization: "Bearer wrong" }],
  [404, "/api/unknown", undefined, {}],
  [404, "/%2e%2e%2fpackage.json", undefined, {}],
  [400, "/api/chat", { models: "gpt-6.1", content: "" }, {}],
  [404, "/api/chat", { models: ["gpt-6.1"], content: "", answerTo: "nothing" }, {}],
  [400, "/api/chat", { models: ["flux-2"], content: "", media: { aspect: "21:9" } }, {}],
  [400, "/api/chat", { models: ["suno"], content: "о море", media: { weirdness: "0" } }, {}],
  [415, "/api/upload", {}, {}],
])("refuses with %i: %s %j", async (status, path, body, headers) => {
  const reply = await call(path, body, headers);
  expect([reply.status, await reply.json()]).toEqual([status, { error: expect.any(String) }]);
  expect(chatsOf(server.service).rows.all()).toEqual([]);
});

test("an answer outlives its cut stream, and the live stream brings the rest", async () => {
  const text = "раз два три четыре пять шесть семь восемь девять десять ".repeat(4);
  chatsOf(server.service).answerNext(text);
  server.control.script("POST /api/chat", { cut: { afterEvents: 4 } });
  const release = server.service.clock.hold("chat.midway");

  const first = await ask();
  expect(await first.end).toBe("broke");
  expect(first.events.map((event) => event.e)).toEqual(["chat", "start", "title", "text"]);

  const live = follow(await call(`/api/messages/${first.events[1]?.id}/live`));
  release();
  expect(await live.end).toBe("ended");
  expect(textOf(live.events)).toBe(text);
  expect(live.events.at(-1)).toMatchObject({ e: "end", message: { status: "done", content: text } });
});

test("a stop ends the answers of its own request only", async () => {
  server.service.clock.hold("chat.midway");
  const stopped = await ask({ models: ["a", "b"], rid: "r1" });
  await ask({ rid: "r2" });
  await call("/api/chat/stop", { rid: "r1" });
  await stopped.end;
  const answers = chatsOf(server.service).messages.where({ role: "assistant" });
  expect(answers.map((answer) => answer.status)).toEqual(["done", "done", "streaming"]);
});

test("chats survive a restart, are found by their messages, and are hidden from other accounts", async () => {
  const { events, end } = await ask({ content: "Покажи таблицу" });
  await end;
  await server.close();
  server = await startServer({ folder });

  const [{ hit, snippet }] = (await (await call("/api/chats?q=казань")).json()).chats;
  expect([hit, snippet.text.slice(snippet.at, snippet.at + snippet.len)]).toEqual([events[1]?.id, "Казань"]);
  token = server.service.accounts.signIn(server.service.accounts.create());
  expect((await call(`/api/chats/${events[0]?.chatId}`)).status).toBe(404);
});

test("an upload is served without a token, whole and by ranges", async () => {
  const bytes = picture();
  const form = new FormData();
  form.set("file", new File([new Uint8Array(bytes)], "Мой снимок.png", { type: "image/png" }));
  const file = await (await call("/api/upload", form)).json();
  expect(file).toMatchObject({ name: "Мой снимок.png", type: "image/png", size: bytes.length });

  token = "none";
  const read = async (range: string) => Buffer.from(await (await call(file.url, undefined, { range })).arrayBuffer());
  expect(await read("")).toEqual(bytes);
  expect(await read("bytes=1-3")).toEqual(bytes.subarray(1, 4));
  expect(await read("bytes=-5")).toEqual(bytes.subarray(-5));
  expect((await call(file.url, undefined, { range: `bytes=${bytes.length}-` })).status).toBe(416);
});

test("a broken upload leaves no file", async () => {
  const stored = () => readdirSync(join(folder, "files"));
  const abort = new AbortController();
  const head = '--b\r\ncontent-disposition: form-data; name="file"; filename="a.bin"\r\n\r\nbytes of the file';
  const request = {
    method: "POST",
    headers: { authorization: `Bearer ${token}`, "content-type": "multipart/form-data; boundary=b" },
    body: new ReadableStream({ start: (body) => body.enqueue(Buffer.from(head)) }),
    duplex: "half",
    signal: abort.signal,
  };
  const upload = fetch(`https://127.0.0.1:${server.port}/api/upload`, request);
  await expect.poll(stored, { timeout: 20_000 }).toHaveLength(1);
  abort.abort();
  await expect(upload).rejects.toThrow();
  await expect.poll(stored, { timeout: 20_000 }).toEqual([]);
});

test("the control path scripts replies in turn, holds a stream and tells what arrived", async () => {
  const script = async (body: object) =>
    (await (await call("/control/scripts", { route: "GET /api/cha*", script: body })).json()).id;
  await script({ reply: { status: 503, json: { error: "Занято" } } });
  await script({ cut: true });
  const held = await script({ reply: { events: [{ e: "one" }, { e: "two" }] }, hold: { afterEvents: 1 } });

  expect((await call("/api/chats")).status).toBe(503);
  await expect(call("/api/chats")).rejects.toThrow();
  const { events, end } = follow(await call("/api/chats"));
  expect((await call("/api/chats")).status).toBe(200);
  await expect.poll(() => events, { timeout: 20_000 }).toEqual([{ e: "one" }]);
  server.control.release(held);
  expect([await end, events]).toEqual(["ended", [{ e: "one" }, { e: "two" }]]);
  expect(await (await call("/control/received?route=/api/chats")).json()).toHaveLength(4);
});

test.each([
  ["gpt-image", "кот", { count: 2, resolution: "2K" }, undefined, ["image", "image"], 40],
  ["gpt-image", "сломайся", {}, undefined, [], 0],
  ["suno", "песня", {}, "video", ["video"], 24 + 4],
  ["veo-3.1-lite", "море", { aspect: "9:16" }, "4k", ["video"], 60 + 240],
  ["gemini-tts", "Привет", {}, undefined, ["audio"], 2],
])("%s makes real files of %j and charges for success alone", async (model, content, media, action, types, price) => {
  const { accounts, files } = server.service;
  const { messages } = chatsOf(server.service);
  const credits = () => accounts.rows.all().map((account) => creditsLeft(server.service, account))[0] ?? 0;
  async function generate(options: object) {
    await (await ask({ models: [model], content, media: options })).end;
    await expect.poll(() => messages.all().at(-1)?.status).toMatch(/done|error/);
    return messages.all().at(-1);
  }

  const before = credits();
  const first = await generate(media);
  const last = action ? await generate({ action: { type: action, msg: first?.id, idx: 0 } }) : first;
  expect(last?.media.map(({ url }) => files.at(url)?.type.split("/")[0])).toEqual(types);
  expect(before - credits()).toBeCloseTo(price);
});

test("an answer asked again keeps its attempts as variants, and an edited question opens a branch", async () => {
  const first = await ask({ content: "Вопрос" });
  await first.end;
  const [{ chatId, questionId }, { id: firstId }] = first.events as [Event, Event];
  const again = await ask({ chatId, content: "", answerTo: questionId, replace: firstId });
  await again.end;
  const secondId = again.events.find(({ e }) => e === "start")?.id;
  const json = async (path: string, body?: object) => (await call(path, body)).json();

  expect((await json(`/api/chats/${chatId}`)).alts).toEqual({ [String(secondId)]: { n: 2, total: 2 } });
  expect(await json(`/api/messages/${secondId}/variant`, { n: 1 })).toMatchObject({
    n: 1,
    total: 2,
    message: { id: secondId, content: textOf(first.events) },
  });
  expect((await call(`/api/messages/${secondId}/variant`, { n: 3 })).status).toBe(404);

  const fork = await json("/api/fork", { chatId, messageId: questionId });
  const edited = await ask({ chatId: fork.chatId, content: "Вопрос?" });
  await edited.end;
  const editedId = edited.events[0]?.questionId;
  const versions = { total: 2, chats: [chatId, fork.chatId], msgs: [questionId, editedId] };
  const branch = await json(`/api/chats/${fork.chatId}`);
  expect(branch.branches).toEqual([{ id: chatId }, { id: fork.chatId }]);
  expect(branch.versions).toEqual({ [String(editedId)]: { n: 2, ...versions } });
  const original = await json(`/api/chats/${chatId}`);
  expect([original.messages.length, original.versions]).toEqual([2, { [String(questionId)]: { n: 1, ...versions } }]);
});
