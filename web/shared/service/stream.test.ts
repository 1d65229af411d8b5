import { describe, expect, test, vi } from "vitest";
import { aMessage, fakeService, fakeStream, reply, streamOf } from "@/shared/testing";
import { apiStream, followLive, stopOnServer, streamChat } from ".";

const text = { e: "text", id: "m", t: "Привет" };

describe("apiStream", () => {
  test("delivers whole lines as they come, however the body is chopped", async () => {
    const stream = fakeStream();
    fakeService({ "POST /api/x": stream.response });
    const onEvent = vi.fn().mockImplementationOnce(() => {
      throw new Error("a screen's fault");
    });
    const reading = apiStream("/api/x", {}, onEvent);

    stream.write('{"n":1}\n \nnot json\n{"n":2}\n');
    for (const byte of new TextEncoder().encode(`${JSON.stringify(text)}\n`)) stream.write(Uint8Array.of(byte));
    await vi.waitFor(() => expect(onEvent).toHaveBeenCalledTimes(3));
    stream.write('{"unfinished":true}');
    stream.end();

    await reading;
    expect(onEvent.mock.calls.flat()).toEqual([{ n: 1 }, { n: 2 }, text]);
  });

  test("fails on a refusal, a cut and an abort, after which nothing more is delivered", async () => {
    const request = { models: ["auto"], content: "?" };
    const service = fakeService({ "POST /api/chat": reply(429, { error: "Лимит исчерпан" }) });
    await expect(streamChat(request, () => {})).rejects.toMatchObject({ status: 429, message: "Лимит исчерпан" });

    const stream = fakeStream();
    service.on("POST /api/chat", stream.response);
    stream.send(text);
    await expect(streamChat(request, stream.cut)).rejects.toThrow("connection lost");

    service.on("POST /api/chat", streamOf(text, text));
    const stop = new AbortController();
    const onEvent = vi.fn(() => stop.abort());
    await expect(streamChat(request, onEvent, stop.signal)).rejects.toMatchObject({ name: "AbortError" });
    expect(onEvent).toHaveBeenCalledOnce();
  });
});

test("a chat stream drops events whose fields have other types, and passes kinds that only a screen knows", async () => {
  const garbled = [
    { e: "text", id: 7, t: "x" },
    { e: "start", id: "a", model: null },
    { e: "chat", chatId: 5, isNew: "да" },
    { e: "sources", id: "m", s: "нет" },
    { e: "media", id: "m", media: [], t: 3 },
  ];
  const passing = [text, { e: "chat", chatId: "c", isNew: false }, { e: "siteimg", n: "2" }, { e: "done", id: "m" }];
  fakeService({ "POST /api/chat": streamOf(...garbled, ...passing) });
  const onEvent = vi.fn();
  await streamChat({ models: ["auto"], content: "?" }, onEvent);
  expect(onEvent.mock.calls.flat()).toEqual(passing);
});

test("a stop is sent only when it names something", () => {
  const service = fakeService();
  for (const answers of [{}, { ids: [] }, { rid: "r1" }, { ids: ["m"] }]) stopOnServer(answers);
  expect(service.sent("POST /api/chat/stop").map(({ body }) => body)).toEqual([{ rid: "r1" }, { ids: ["m"] }]);
});

describe("followLive", () => {
  const finished = aMessage({ id: "m", content: "Готово" });

  /** Gives each connection the next answer, and an empty body when they run out. */
  function follow(answers: (() => unknown)[], signal?: AbortSignal) {
    vi.useFakeTimers({ now: 0 });
    const seconds: number[] = [];
    const onEvent = vi.fn();
    fakeService({
      "GET /api/messages/m/live": () => {
        seconds.push(Date.now() / 1000);
        return (answers.shift() ?? streamOf())();
      },
    });
    return { seconds, onEvent, result: followLive("m", onEvent, signal) };
  }

  test.each([
    ["the finished message", streamOf({ e: "end", message: finished }), finished],
    ["an end without one", streamOf({ e: "end" }), null],
    ["an end with a message of another form", streamOf({ e: "end", message: "Готово" }), null],
    [
      "a mistyped line, then the message",
      streamOf({ e: "text", id: 1, t: 2 }, { e: "end", message: finished }),
      finished,
    ],
    ["a 404", reply(404), null],
    ["a 401", reply(401), null],
  ])("ends at once on %s", async (_, answer, expected) => {
    const { result, onEvent } = follow([answer]);
    expect(await result).toEqual(expected);
    expect(onEvent).not.toHaveBeenCalled();
  });

  test("backs off up to 10 seconds and gives up after 15 minutes", async () => {
    const { seconds, result } = follow([reply(500), () => new Error("down")]);
    await vi.advanceTimersByTimeAsync(900_000);
    expect(await result).toBeNull();
    expect(seconds.slice(0, 7)).toEqual([0, 1, 3, 7, 15, 25, 35]);
    expect(seconds.at(-1)).toBe(895);
  });

  test("any line resets the back-off, and an end that still streams is a snapshot with a 3 second pause", async () => {
    const writing = { ...finished, status: "streaming", content: "Гото" };
    const { seconds, onEvent, result } = follow([
      streamOf(),
      streamOf(),
      streamOf(text),
      streamOf({ e: "end", message: writing }),
      streamOf({ e: "end", message: finished }),
    ]);
    await vi.advanceTimersByTimeAsync(7_000);
    expect(await result).toEqual(finished);
    expect(seconds).toEqual([0, 1, 3, 4, 7]);
    expect(onEvent.mock.calls.flat()).toEqual([text, { e: "snapshot", id: "m", content: "Гото", sources: [] }]);
  });

  test.each([
    ["a pause", streamOf()],
    ["a silent connection", () => fakeStream().response],
  ])("an abort cuts %s short", async (_, answer) => {
    const stop = new AbortController();
    const { result } = follow([answer], stop.signal);
    await vi.advanceTimersByTimeAsync(500);
    stop.abort();
    expect(await result).toBeNull();
    expect(vi.getTimerCount()).toBe(0);
  });
});
