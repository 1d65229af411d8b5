import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { emit } from "@/shared/events";
import { cacheMessages, clearPending, getStore, pendingCount, setStore } from "@/shared/store";
import { aChat, aMessage, collectEvents, fakeService, fakeStream, reply, streamOf } from "@/shared/testing";
import { generationsOf } from "./generations";
import type { StudioProps } from "./types";
import { useStudio } from "./useStudio";

const CHATS = [
  aChat({ id: "text" }),
  aChat({ id: "site", model_id: "flux-2", kind: "site" }),
  aChat({ id: "one", model_id: "flux-2" }),
  aChat({ id: "two", model_id: "imagen-4" }),
];

const exchange = (name: string) => [
  aMessage({ id: `q-${name}`, role: "user" }),
  aMessage({ id: `a-${name}`, group_id: `q-${name}` }),
];

const opening = (chatId: string, isNew = false, model = "flux-2") => [
  { e: "chat", chatId, isNew, questionId: "q" },
  { e: "start", id: "a", model },
];

function openStudio(props: Partial<StudioProps> = {}, routes: Parameters<typeof fakeService>[0] = {}) {
  const service = fakeService({
    "GET /api/chats/one": { messages: exchange("one") },
    "GET /api/chats/two": { messages: exchange("two") },
    ...routes,
  });
  const { result } = renderHook(() => useStudio("image", props));
  const shows = (...ids: string[]) => waitFor(() => expect(result.current.msgs.map(({ id }) => id)).toEqual(ids));
  return { service, studio: result, shows };
}

beforeEach(() => {
  localStorage.clear();
  clearPending();
  setStore({ chats: CHATS });
});

describe("opening", () => {
  test.each([
    ["the first session and its model", {}, null, "one", "flux-2"],
    ["the remembered model", { chatId: "two" }, "z-image", "two", "z-image"],
    ["no remembered model of another kind", { chatId: "two" }, "suno", "two", "imagen-4"],
    ["a new session for a seed", { seed: {} }, null, null, "nano-banana-2-lite"],
    ["the first model for an unknown one", { seed: { model: "gone" } }, "z-image", null, "nano-banana"],
  ])("takes %s", async (_, props, remembered, chatId, modelId) => {
    if (remembered) localStorage.setItem("st_model_image", remembered);
    const { studio } = openStudio(props);
    await waitFor(() => expect(studio.current).toMatchObject({ chatId, modelId, loading: false }));
  });

  test("a late chat list opens its first session, but not after a new one was asked for", async () => {
    setStore({ chats: [] });
    const { studio, shows } = openStudio();
    act(() => setStore({ chats: CHATS }));
    await shows("q-one", "a-one");
    act(() => studio.current.setChatId(null));
    act(() => setStore({ chats: CHATS.toReversed() }));
    expect(studio.current).toMatchObject({ chatId: null, msgs: [] });
  });

  test("tells the screen around it each session that it shows", async () => {
    const onSession = vi.fn();
    const { studio } = openStudio(
      { seed: {}, onSession, onGo() {} },
      { "POST /api/chat": streamOf(...opening("new", true)) },
    );
    await act(() => studio.current.generate("кот", [], {}));
    act(() => studio.current.setChatId("two"));
    act(() => studio.current.setChatId(null));
    expect(onSession.mock.calls).toEqual([[null], ["new"], ["two"], [null]]);
  });

  test("a photo tool is not remembered", () => {
    const { studio } = openStudio({ seed: {} });
    act(() => studio.current.setModelId("z-image"));
    act(() => studio.current.setModelId("remove-bg"));
    expect(localStorage.getItem("st_model_image")).toBe("z-image");
  });
});

describe("loading", () => {
  test("a failed load shows the cached copy or nothing, never the session before, and says why", async () => {
    await cacheMessages("cached", exchange("cached"));
    const { studio, shows } = openStudio();
    await shows("q-one", "a-one");
    act(() => studio.current.setChatId("gone"));
    await waitFor(() => expect(studio.current.loadError).toMatchObject({ status: 404 }));
    await shows();
    act(() => studio.current.setChatId("cached"));
    await shows("q-cached", "a-cached");
    await waitFor(() => expect(studio.current).toMatchObject({ loading: false, loadError: { status: 404 } }));
    await shows("q-cached", "a-cached");
  });

  test("a session that did not load is asked again, and the service's copy replaces the cached one", async () => {
    await cacheMessages("one", exchange("cached"));
    const { service, studio, shows } = openStudio({}, { "GET /api/chats/one": reply(500) });
    await waitFor(() => expect(studio.current).toMatchObject({ loading: false, loadError: { status: 500 } }));
    await shows("q-cached", "a-cached");
    service.on("GET /api/chats/one", { messages: exchange("one") });
    await act(() => studio.current.reloadSession());
    expect(studio.current.loadError).toBeNull();
    await shows("q-one", "a-one");
  });

  test("a slow load neither lands in another session nor wipes what was generated meanwhile", async () => {
    const [one, two] = [fakeStream(), fakeStream()];
    const { studio, shows } = openStudio(
      {},
      {
        "GET /api/chats/one": one.response,
        "GET /api/chats/two": two.response,
        "POST /api/chat": streamOf(...opening("two")),
      },
    );
    act(() => studio.current.setChatId("two"));
    await act(() => studio.current.generate("кот", [], {}));
    for (const [stream, name] of [
      [two, "two"],
      [one, "one"],
    ] as const) {
      stream.send({ messages: exchange(name) });
      stream.end();
    }
    await shows("q-two", "a-two", "q", "a");
  });
});

describe("generating", () => {
  test("the first generation opens its session without a load, and a pending answer is completed later", async () => {
    const { service, studio, shows } = openStudio(
      { seed: {} },
      { "POST /api/chat": streamOf(...opening("new", true), { e: "pending", id: "a" }) },
    );
    await act(() => studio.current.generate("кот", [], { count: 2 }));
    await shows("q", "a");
    act(() => emit("msg-update", aMessage({ id: "a", media: [{ type: "image", url: "/1.png" }] })));
    expect(studio.current.gens[0]?.a).toMatchObject({ status: "done", media: [{ url: "/1.png" }] });

    await act(() => studio.current.generate("пёс", [], {}));
    expect(service.sent("POST /api/chat").map(({ body }) => body)).toEqual([
      { models: ["nano-banana-2-lite"], content: "кот", attachments: [], chatId: null, media: { count: 2 } },
      expect.objectContaining({ chatId: "new" }),
    ]);
    expect(service.sent("GET /api/chats/new")).toEqual([]);

    service.on("GET /api/chats/new", { messages: exchange("new") });
    act(() => studio.current.setChatId("two"));
    await shows("q-two", "a-two");
    act(() => studio.current.setChatId("new"));
    await shows("q-new", "a-new");
  });

  test("the stream of a session that was left changes only the poller and the chat list", async () => {
    const stream = fakeStream();
    const { studio, shows } = openStudio({ seed: {} }, { "POST /api/chat": stream.response });
    act(() => void studio.current.generate("кот", [], {}));
    act(() => studio.current.setChatId("two"));
    stream.send(...opening("one", true), { e: "title", chatId: "one", title: "Кот" }, { e: "pending", id: "a" });
    stream.end();
    await waitFor(() => expect(studio.current.busy).toBe(false));
    await shows("q-two", "a-two");
    expect([studio.current.chatId, pendingCount(), getStore().chats[2]?.title]).toEqual(["two", 1, "Кот"]);
  });

  test("a refusal takes the question back and is told; a stop keeps what has come and is not", async () => {
    const toasts = collectEvents("toast");
    const { service, studio, shows } = openStudio({ seed: {} }, { "POST /api/chat": reply(402, { error: "Мало" }) });
    await act(() => studio.current.generate("кот", [], {}));
    await shows();

    const stream = fakeStream();
    service.on("POST /api/chat", stream.response);
    act(() => void studio.current.generate("кот", [], {}));
    stream.send(...opening("new", true));
    await shows("q", "a");
    act(() => studio.current.stop());
    await waitFor(() => expect(service.sent("GET /api/me")).toHaveLength(2));
    await shows("q", "a");
    expect(toasts).toMatchObject([{ message: "Мало" }]);
  });

  test("a repeat sends the mask again, and nothing when the mask is lost", async () => {
    const toasts = collectEvents("toast");
    const { service, studio } = openStudio(
      { seed: {} },
      { "POST /api/chat": streamOf(...opening("new", true, "ideogram-edit")) },
    );
    await act(() => studio.current.generate("кот", [], { mask: "data:mask" }, "ideogram-edit"));
    const [generation] = studio.current.gens;
    if (!generation) throw new Error("Nothing was generated");
    await act(() => studio.current.repeat(generation));
    await act(() => studio.current.repeat({ ...generation, q: { ...generation.q, id: "older" } }));

    const sent = { models: ["ideogram-edit"], media: { mask: "data:mask" } };
    expect(service.sent("POST /api/chat").map(({ body }) => body)).toMatchObject([sent, sent]);
    expect(toasts).toEqual(["Выделите область, которую нужно заменить"]);
  });
});

test("an answer goes with the question that it names, or else the last one", () => {
  const messages = [
    aMessage({ id: "stray" }),
    aMessage({ id: "q1", role: "user" }),
    aMessage({ id: "q2", role: "user" }),
    aMessage({ id: "named", group_id: "q1" }),
    aMessage({ id: "unnamed" }),
  ];
  expect(generationsOf(messages).map(({ q, a }) => `${q.id} ${a.id}`)).toEqual(["q2 unnamed", "q1 named"]);
});
