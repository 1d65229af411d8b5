import { act, renderHook, waitFor } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, describe, expect, test, vi } from "vitest";
import { NO_CONNECTION_TEXT } from "@/shared/service";
import { collectEvents, fakeMicrophone, fakeService, fakeStream, reply, streamOf } from "@/shared/testing";
import { namePasted } from "./draft";
import { splitSiteMessage } from "./splitSiteMessage";
import { useSiteChat } from "./useSiteChat";
import { useVoiceInput } from "./useVoiceInput";

afterEach(() => vi.useRealTimers());

const STORED = { e: "chat", chatId: "c", isNew: true, questionId: "q" };
const START = { e: "start", id: "a", model: "m" };

function openChat(answer: object, start?: string) {
  const service = fakeService({ "POST /api/chat": answer });
  const onCreated = vi.fn();
  const options = { start, onCreated, beforeSend: () => true, afterSend: () => {} };
  const { result } = renderHook(() => useSiteChat(options), { wrapper: StrictMode });
  return { chat: result, service, onCreated, toasts: collectEvents("toast") };
}

describe("an exchange", () => {
  test("sends the start once, and no event overtakes the text before it", async () => {
    const text = { e: "text", id: "a", t: "draft" };
    const ending = [
      { e: "files", id: "a", content: "final" },
      { e: "truncated", id: "a" },
      { e: "done", id: "a" },
    ];
    const { chat, service, onCreated } = openChat(streamOf(STORED, START, text, ...ending), "Кафе");
    await waitFor(() => expect(onCreated).toHaveBeenCalledWith("c"));
    expect(service.sent("POST /api/chat").map(({ body }) => body)).toEqual([
      { models: ["claude-sonnet-5.5"], content: "Кафе", attachments: [], site: true },
    ]);
    await waitFor(() =>
      expect(chat.current.messages).toMatchObject([{ id: "q" }, { content: "final", params: { cut: true } }]),
    );
  });

  test.each([
    ["a refusal", reply(402, { error: "Нет запросов" }), undefined, "набрано"],
    ["no connection", new TypeError("offline"), undefined, "набрано"],
    ["a refusal of a ready request", reply(402, { error: "Нет запросов" }), "Добавь блок", "набрано"],
  ])("that meets %s leaves the composer as it was", async (_, answer, request, text) => {
    const { chat, toasts } = openChat(answer);
    const attachments = [{ name: "a.png", type: "image/png", url: "/a", size: 1 }];
    chat.current.draft.change(() => ({ text, attachments }));
    await act(() => chat.current.send(request));
    expect(chat.current.draft.store.get()).toMatchObject({ text, attachments });
    expect(chat.current.messages).toEqual([]);
    expect(toasts).toHaveLength(1);
  });

  test("that breaks off says so and keeps its text", async () => {
    const { chat, toasts } = openChat(streamOf(STORED, START, { e: "text", id: "a", t: "half" }));
    await act(() => chat.current.send("Кафе"));
    expect(chat.current.messages).toMatchObject([{ id: "q" }, { content: "half", status: "done" }]);
    expect(toasts).toMatchObject([{ message: NO_CONNECTION_TEXT }]);
  });

  test("that is stopped before any text ends silently", async () => {
    const stream = fakeStream();
    const { chat, toasts } = openChat(stream.response, "Кафе");
    stream.send(STORED, START);
    await waitFor(() => expect(chat.current.messages).toHaveLength(2));
    chat.current.stop();
    stream.end();
    await waitFor(() => expect(chat.current.messages[1]).toMatchObject({ status: "error", error: "Остановлено" }));
    expect(toasts).toEqual([]);
  });
});

test("an answer is parted into prose, files and the file being written", () => {
  const file = (path: string) => `\`\`\`html path=${path}\n<p>\n\`\`\``;
  const answer = `Вот\n\n${file('"./a.html"')}\n\n\`\`\`sh\nls\n\`\`\`\n${file("a.html")}\n\`\`\`css path=b.css\nbody`;
  expect(splitSiteMessage(answer)).toEqual({ text: "Вот\n\n```sh\nls\n```", paths: ["a.html"], writing: "b.css" });
});

test("only a nameless pasted picture is given a name", () => {
  vi.useFakeTimers({ now: 7 });
  const files = ["image.png", "", "logo.jpg"].map((name) => ({ name, type: "image/jpeg", data: new Uint8Array() }));
  expect(files.map(namePasted).map(({ name }) => name)).toEqual(["foto-7-1.jpg", "foto-7-2.jpg", "logo.jpg"]);
});

test("a recording left running stops at two minutes and is recognised; an empty one is not sent", async () => {
  vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
  const microphone = fakeMicrophone();
  const service = fakeService({ "POST /api/transcribe": { text: " цены " } });
  const onText = vi.fn();
  const { result } = renderHook(() => useVoiceInput(onText));

  await act(() => result.current.start());
  await act(() => result.current.stop());
  expect(service.sent()).toEqual([]);

  await act(() => result.current.start());
  microphone.hear(1000);
  await act(() => vi.advanceTimersByTimeAsync(119_000));
  expect(result.current.seconds).toBe(119);
  await act(() => vi.advanceTimersByTimeAsync(1000));
  await vi.waitFor(() => expect(onText).toHaveBeenCalledWith("цены"));
  expect(result.current.seconds).toBeNull();
});
