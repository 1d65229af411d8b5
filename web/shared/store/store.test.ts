import { beforeEach, describe, expect, test, vi } from "vitest";
import { cacheGet } from "@/shared/cache";
import { type Message, type StreamEvent, setToken } from "@/shared/service";
import { aChat, aMessage, collectEvents, fakeService, reply } from "@/shared/testing";
import {
  applyStreamEvent,
  cacheMessages,
  getStore,
  greeting,
  keepUnsentQuestion,
  loadCachedMessages,
  loadCachedStore,
  pendingCount,
  refreshChats,
  refreshMe,
  resetStore,
  setStore,
  takeDrafts,
  updateChats,
} from ".";

const anna = { user: { id: "anna", name: " Анна Петрова" } };

beforeEach(async () => {
  await resetStore();
  await setToken("secret");
  setStore({ authed: true, me: anna });
  updateChats(() => [aChat()]);
});

describe("the account", () => {
  test("what was refreshed comes back from the cache, and survives failed refreshes", async () => {
    const chats = [aChat({ id: "new" })];
    fakeService({ "GET /api/me": anna, "GET /api/chats": { chats } });
    await Promise.all([refreshMe(), refreshChats()]);
    setStore({ me: null, chats: [] });

    fakeService({ "GET /api/me": reply(401), "GET /api/chats": {} });
    const [cached] = await Promise.all([loadCachedStore(), refreshMe(), refreshChats()]);
    setStore(cached);
    expect(getStore()).toEqual({ authed: true, me: anna, chats, chatList: { given: true, error: null } });
  });

  test("another user finds nothing of the one before, but the token and the preferences", async () => {
    for (const key of [
      "qorn_ide_font",
      "theme",
      "qorn_drafts_c1",
      "qorn_disk_c1",
      "qorn_root_c1",
      "qorn_ide_chat",
      "qorn-sb-layout",
    ])
      localStorage.setItem(key, "1");
    await cacheMessages("c1", [aMessage()]);
    const service = fakeService({ "GET /api/me": { user: { id: "boris" } } });

    await refreshMe();
    expect(getStore().chats).toEqual([]);
    expect(Object.keys(localStorage).sort()).toEqual(["c_me", "qorn_ide_font", "qorn_token", "theme"]);
    expect(service.sent("GET /api/chats")).toHaveLength(1);
  });

  test.each([
    [true, [{ expired: true }]],
    [null, []],
  ])("a reply of nobody, while authed is %s", async (authed, expected) => {
    const ends = collectEvents("session-ended");
    fakeService({ "GET /api/me": { user: null } });
    setStore({ authed });
    await refreshMe();
    expect(ends).toEqual(expected);
  });

  test.each([
    ["an empty reply", {}],
    ["a user of another type", { user: 42 }],
    ["a user without an id", { user: { id: null, name: "Борис" } }],
  ])("%s is rubbish, which neither ends the session nor changes the account", async (_, rubbish) => {
    const ends = collectEvents("session-ended");
    await cacheMessages("c1", [aMessage()]);
    fakeService({ "GET /api/me": rubbish });
    await refreshMe();
    expect(ends).toEqual([]);
    expect(getStore().me).toEqual(anna);
    expect(await loadCachedMessages("c1")).toHaveLength(1);
  });

  test.each([
    ["a text", "много"],
    ["entries of other types", [aChat(), null, 7, { id: 8, title: "x" }]],
  ])("a chat list of %s leaves the shown and the cached list as they were", async (_, chats) => {
    fakeService({ "GET /api/chats": { chats } });
    await refreshChats();
    expect(getStore().chats).toEqual([aChat()]);
    expect(await cacheGet("chats")).toEqual([aChat()]);
    expect(getStore().chatList.error).toBeInstanceOf(Error);
  });

  test("a chat list is given only by the service or the cache, and keeps the failure of its latest refresh", async () => {
    await resetStore();
    const service = fakeService({ "GET /api/chats": new TypeError("offline") });
    await refreshChats();
    expect(getStore().chatList).toEqual({ given: false, error: expect.objectContaining({ name: "OfflineError" }) });

    service.on("GET /api/chats", { chats: [aChat()] });
    await refreshChats();
    expect(getStore()).toMatchObject({ chats: [aChat()], chatList: { given: true, error: null } });
    service.on("GET /api/chats", reply(500));
    await refreshChats();
    expect(getStore()).toMatchObject({ chats: [aChat()], chatList: { given: true, error: { status: 500 } } });

    await resetStore();
    expect(await loadCachedStore()).toEqual({});
    updateChats(() => [aChat()]);
    expect(await loadCachedStore()).toEqual({ chats: [aChat()], chatList: { given: true, error: null } });
  });

  test("a chat list that was overtaken by a later one is dropped", async () => {
    const chats = [aChat({ id: "new" })];
    let answerFirst = (_: object) => {};
    const service = fakeService({ "GET /api/chats": () => new Promise((resolve) => (answerFirst = resolve)) });
    const first = refreshChats();
    service.on("GET /api/chats", { chats });
    await refreshChats();
    answerFirst({ chats: [] });
    await first;
    expect(getStore().chats).toEqual(chats);
  });

  test.each([
    ["an expired session", true, "anna", true],
    ["an expired session", true, "boris", false],
    ["an expired session", true, undefined, false],
    ["signing out", false, "anna", false],
  ])("after %s, what was not sent waits when %s signs in: %s", async (_, keepDrafts, id, kept) => {
    for (const key of ["qorn_drafts_c1", "qorn_root_c1"]) localStorage.setItem(key, "1");
    await cacheMessages("c1", [aMessage()]);
    await resetStore({ keepDrafts });
    keepUnsentQuestion({ text: "Вопрос", attachments: [], private: true });
    expect(await loadCachedMessages("c1")).toBeNull();
    const keys = () => Object.keys(localStorage).sort();
    expect(keys()).toEqual(keepDrafts ? ["qorn_drafts_c1", "qorn_token"] : ["qorn_token"]);

    const question = takeDrafts(id === undefined ? undefined : { ...anna.user, id });
    expect(question).toEqual(kept ? { text: "Вопрос", attachments: [], private: true } : null);
    expect(keys()).toEqual(kept ? ["qorn_drafts_c1", "qorn_token"] : ["qorn_token"]);
    expect(takeDrafts({ ...anna.user, id: "anna" })).toBeNull();
  });

  test("replies that arrive after signing out are dropped", async () => {
    const signOut = () => setToken(null).then(() => resetStore());
    fakeService({ "GET /api/me": anna, "GET /api/chats": { chats: [aChat()] } });
    await Promise.all([refreshMe(), refreshChats(), signOut()]);
    await cacheMessages("c1", [aMessage()]);
    expect(getStore()).toEqual({ authed: false, me: null, chats: [], chatList: { given: false, error: null } });
    expect(Object.keys(localStorage)).toEqual([]);
  });
});

describe("the message cache", () => {
  test("keeps the last 80 messages that are not streaming", async () => {
    const messages = Array.from({ length: 100 }, (_, index) => aMessage({ id: `m${index}` }));
    await cacheMessages("c", [...messages, aMessage({ status: "streaming" })]);
    expect(await loadCachedMessages("c")).toEqual(messages.slice(20));
  });

  test("keeps the 30 chats written last, even when they are written at once", async () => {
    await Promise.all(Array.from({ length: 30 }, (_, index) => cacheMessages(`c${index}`, [])));
    await cacheMessages("c0", []);
    expect(await loadCachedMessages("c1")).toEqual([]);
    await cacheMessages("c30", []);
    expect(await Promise.all(["c0", "c1", "c2"].map(loadCachedMessages))).toEqual([[], null, []]);
    expect(await cacheGet("m_order")).toHaveLength(30);
  });
});

describe("stream events", () => {
  const play = (events: StreamEvent[]) =>
    events.reduce((messages: Message[], event) => applyStreamEvent(messages, event, "q"), []);

  test("build each answer apart", () => {
    const source = { url: "https://a.test", title: "А" };
    const media = [{ type: "image", url: "/a.png" } as const];
    const log = [{ id: "t", name: "search" }];
    const messages = play([
      { e: "start", id: "a", model: "one", auto: "код" },
      { e: "start", id: "b", model: "two" },
      { e: "reasoning", id: "a", t: "Хм" },
      { e: "text", id: "a", t: "При" },
      { e: "text", id: "b", t: "Рисую" },
      { e: "text", id: "a", t: "вет" },
      { e: "text", id: "unknown", t: "!" },
      { e: "sources", id: "a", s: [source] },
      { e: "sources", id: "a", s: [source] },
      { e: "tools", id: "a", log },
      { e: "media", id: "a", media, t: "" },
      { e: "media", id: "b", media, t: "Вот" },
      { e: "done", id: "a" },
      { e: "error", id: "b", message: "Сбой" },
    ]);
    expect(messages).toMatchObject([
      { content: "Привет", reasoning: "Хм", sources: [source, source], media, status: "done", group_id: "q" },
      { content: "Вот", model_id: "two", status: "error", error: "Сбой" },
    ]);
    expect(messages.map(({ params }) => params)).toEqual([{ auto: "код", mcp: { log } }, null]);
  });

  test("of a repeated start build one answer, and a finished answer takes no more", () => {
    const source = { url: "https://a.test", title: "А" };
    const messages = play([
      { e: "start", id: "a", model: "one" },
      { e: "text", id: "a", t: "При" },
      { e: "start", id: "a", model: "two" },
      { e: "text", id: "a", t: "вет" },
      { e: "done", id: "a" },
      { e: "start", id: "b", model: "two" },
      { e: "error", id: "b", message: "Сбой" },
      ...(["a", "b"] as const).flatMap((id): StreamEvent[] => [
        { e: "start", id, model: "three" },
        { e: "text", id, t: "!" },
        { e: "reasoning", id, t: "Хм" },
        { e: "sources", id, s: [source] },
        { e: "tools", id, log: [] },
        { e: "media", id, media: [], t: "Другое" },
        { e: "pending", id },
        { e: "error", id, message: "Поздно" },
        { e: "done", id },
      ]),
    ]);
    expect(messages).toEqual([
      expect.objectContaining({
        id: "a",
        model_id: "one",
        content: "Привет",
        sources: [],
        status: "done",
        params: null,
      }),
      expect.objectContaining({ id: "b", content: "", error: "Сбой", status: "error" }),
    ]);
    expect(messages.map(({ reasoning }) => reasoning)).toEqual([undefined, undefined]);
    expect(pendingCount()).toBe(0);
  });

  test("reach the poller and the cached chat list", async () => {
    const messages = play([
      { e: "start", id: "a", model: "one" },
      { e: "pending", id: "a" },
      { e: "title", chatId: aChat().id, title: "Кот" },
    ]);
    expect(messages).toMatchObject([{ status: "pending" }]);
    expect(pendingCount()).toBe(1);
    expect(await cacheGet("chats")).toMatchObject([{ title: "Кот" }]);
  });
});

test.each([
  [4, "Доброй ночи"],
  [5, "Доброе утро"],
  [12, "Добрый день"],
  [18, "Добрый вечер"],
])("at %i o'clock the greeting is %s", (hour, words) => {
  vi.setSystemTime(new Date(2026, 0, 1, hour));
  expect([greeting(), greeting(null)]).toEqual([`${words}, Анна`, words]);
});
