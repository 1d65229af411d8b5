import "@/shared/testing/inApp";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { type ModelKind, modelsOfKind } from "@/shared/catalog";
import { setStore } from "@/shared/store";
import { aChat, collectEvents, fakeBridge, fakeService, reply } from "@/shared/testing";
import { dispatch, runAppAction } from "./commands";
import { handleKey } from "./keys";
import { createNavigation, type Navigation } from "./navigation";
import { PLAIN_KINDS, viewKey } from "./views";

const chatWith = (kind: ModelKind) => aChat({ id: kind, model_id: modelsOfKind(kind)[0]?.id });
const chats = [
  aChat({ id: "c", kind: "code" }),
  aChat({ id: "s", kind: "site" }),
  chatWith("text"),
  chatWith("music"),
  chatWith("video"),
];

let nav: Navigation;
const route = () => nav.route.get();
const key = () => viewKey(route().view);

function run(...commands: string[]) {
  for (const id of commands) dispatch(nav, id);
}

beforeEach(() => {
  fakeService({ "GET /api/chats": { chats } });
  setStore({ authed: true, chats });
  nav = createNavigation();
});

test.each([
  ["new-chat", "chat:new-1"],
  ["studio", "studio:st-image-1"],
  ["studio-voice", "studio:st-voice-1"],
  ["studio-video", "video:st-video-1"],
  ["video-create", "video:st-video-1"],
  ["video-dub", "video:video-dub"],
  ["code", "code:code-1"],
  ["sites", "sites:"],
  ["heroes", "heroes:heroes-1"],
  ...PLAIN_KINDS.map((kind) => [kind, kind]),
  ["go-2", "studio:st-image-1"],
  ["go-3", "video:st-video-1"],
  ["go-7", "media"],
  ["go-8", "projects"],
  ["go-9", "assistants"],
  ...["go-1", "go-0", "video-nothing", "constructor"].map((id) => [id, "chat:new-0"]),
])("the command %s shows %s", (command, expected) => {
  run(command);
  expect(key()).toBe(expected);
});

test.each([
  ["c", { kind: "code" }],
  ["s", { kind: "sites" }],
  ["text", { kind: "chat" }],
  ["unlisted", { kind: "chat" }],
  ["music", { kind: "studio", media: "music", k: "st-music" }],
  ["video", { kind: "video", tab: "create", k: "st-video" }],
])("the chat %s opens as %j", (id, view) => {
  nav.open("settings");
  runAppAction(nav, { action: "open-chat", arg: id });
  expect(route().view).toEqual({ ...view, id });
  expect(route().overlays.settings).toBe(false);
});

test.each([
  ["a studio opened by its kind", "studio-music", (instance: number) => nav.sessionShown(instance, "music"), "music"],
  ["a video studio opened by its kind", "video", (instance: number) => nav.sessionShown(instance, "video"), "video"],
  ["a new chat that the service has named", "new-chat", (instance: number) => nav.created(instance, "text"), "text"],
])("%s stays on screen when its own chat is opened", (_, command, name, id) => {
  run(command);
  const first = route().instance;
  name(first);
  const shown = key();
  runAppAction(nav, { action: "open-chat", arg: id });
  expect(key()).toBe(shown);
  // What the screen before says late is not taken for what the new one shows.
  run(command);
  const fresh = key();
  name(first);
  nav.openChat(id);
  expect(key()).not.toBe(fresh);
  expect(route().view).toMatchObject({ id });
});

test("a studio that has moved on to another session starts afresh when the one it was opened for is opened again", () => {
  nav.openChat("music");
  const opened = key();
  nav.sessionShown(route().instance, "other");
  nav.openChat("music");
  expect(key()).not.toBe(opened);
  expect(route().view).toMatchObject({ kind: "studio", id: "music" });
});

describe("a created chat", () => {
  test.each([
    ["launch", () => {}],
    ["a seeded start", () => nav.newChat({ text: "Привет" })],
    ["the end of a session", () => nav.sessionEnded(false)],
  ])("keeps its screen and drops its seed after %s", (_, start) => {
    start();
    const before = key();
    nav.created(route().instance, "made");
    expect(key()).toBe(before);
    expect(route().view).toEqual({ kind: "chat", id: "made", k: expect.any(String) });
  });

  test.each([[["other"]], [["other", "text"]]])("is only listed when the user has gone on to %j", (opened) => {
    const service = fakeService();
    nav.openChat("text");
    const sender = route().instance;
    for (const id of opened) nav.openChat(id);
    nav.created(sender, "made");
    expect(route().view).toEqual({ kind: "chat", id: opened.at(-1) });
    return vi.waitFor(() => expect(service.sent("GET /api/chats")).toHaveLength(1));
  });
});

describe("the rail", () => {
  test("returns to the last chat while it exists", () => {
    nav.openChat("text");
    run("new-chat", "media", "go-1");
    expect(key()).toBe("chat:text");
    setStore({ chats: [] });
    run("media", "go-1");
    expect(route().view).toMatchObject({ kind: "chat", id: null });
  });

  test.each([
    ["notes", "go-8", { kind: "notes" }],
    ["solve", "go-9", { kind: "solve" }],
    ["studio-music", "go-2", { media: "music" }],
    ["video-series", "go-3", { tab: "series" }],
  ])("remembers %s across a restart", (visited, section, view) => {
    run(visited, "sellerbot");
    nav = createNavigation();
    run(section);
    expect(route().view).toMatchObject(view);
  });
});

test("the video tabs keep an open form, unless a chat is asked for", () => {
  const keys = ([["my"], ["create"], ["create"], ["create", "v"]] as const).map(([tab, chatId]) => {
    nav.switchVideoTab(tab, chatId);
    return key();
  });
  expect(keys).toEqual(["video:video-my", "video:st-video-1", "video:st-video-1", "video:st-v"]);
});

test("leaving the code page opens the first chat that is not code", () => {
  nav.exitCode();
  expect(key()).toBe("sites:s");
});

describe("keys", () => {
  function press(init: KeyboardEventInit) {
    const event = new KeyboardEvent("keydown", { key: "л", ctrlKey: true, cancelable: true, ...init });
    handleKey(nav, event);
    return event.defaultPrevented;
  }

  test.each([
    [{ code: "KeyK", shiftKey: true }, "code:code-1", true],
    [{ code: "KeyS", shiftKey: true }, "studio:st-image-1", true],
    [{ code: "KeyN" }, "chat:new-1", true],
    [{ code: "Digit4" }, "sites:", true],
    [{ code: "KeyN", repeat: true }, "chat:new-0", true],
    [{ code: "Digit4", shiftKey: true }, "chat:new-0", false],
    [{ code: "KeyN", altKey: true }, "chat:new-0", false],
    [{ code: "KeyN", ctrlKey: false, metaKey: true }, "chat:new-0", false],
  ])("%j leaves %s on screen", (init, expected, taken) => {
    expect(press(init)).toBe(taken);
    expect(key()).toBe(expected);
  });

  test("before sign-in neither the keys nor the menus and the tray act", async () => {
    const bridge = fakeBridge({ screenshot_capture: null });
    const tryAll = () => {
      press({ code: "Digit2", shiftKey: true });
      for (const action of ["go-2", "settings", "open-chat"]) runAppAction(nav, { action, arg: "text" });
    };
    setStore({ authed: false });
    tryAll();
    expect([key(), route().overlays]).toEqual(["chat:new-0", {}]);
    setStore({ authed: true });
    tryAll();
    expect([key(), route().overlays.settings]).toEqual(["chat:text", false]);
    await vi.waitFor(() => expect(bridge.calls("screenshot_capture")).toHaveLength(1));
  });

  test("the palette's key toggles it, while the menu only opens it", () => {
    press({ code: "KeyK" });
    run("search");
    expect(route().overlays.palette).toBe(true);
    press({ code: "KeyK" });
    expect(route().overlays.palette).toBe(false);
  });

  test("hidden history stays hidden after a restart", () => {
    press({ code: "Backslash" });
    expect(createNavigation().route.get().historyHidden).toBe(true);
  });

  test("in a narrow window the key opens the history over the chat for the moment, and a chat picked there closes it", () => {
    nav.setNarrow(true);
    press({ code: "Backslash" });
    expect([route().historyOver, route().historyHidden]).toEqual([true, false]);
    nav.openChat("text");
    expect(route().historyOver).toBe(false);
    press({ code: "Backslash" });
    nav.setNarrow(false);
    expect([route().historyOver, createNavigation().route.get().historyHidden]).toEqual([false, false]);
  });

  test("in a narrow window the chat on show, picked over it, closes the history and stays as it is", () => {
    nav.setNarrow(true);
    nav.created(route().instance, "text");
    const shown = key();
    press({ code: "Backslash" });
    nav.openChat("text");
    expect([route().historyOver, key()]).toEqual([false, shown]);
  });
});

describe("a screenshot", () => {
  const attachment = { name: "snimok.png", type: "image/png", url: "/f/1", size: 1 };

  beforeEach(() => {
    fakeBridge({
      screenshot_capture: "/tmp/shot.png",
      "plugin:fs|stat": { size: 1 },
      "plugin:fs|read_file": new Uint8Array(1),
    });
  });

  test("goes to the composer that is on screen", async () => {
    const attached = collectEvents("qorn:attach");
    run("screenshot");
    await vi.waitFor(() => expect(attached).toMatchObject([[{ type: "image/png" }]]));
  });

  test("starts a chat from any other section, or tells why it could not", async () => {
    const toasts = collectEvents("toast");
    const service = fakeService({ "POST /api/upload": reply(413, { error: "Файл велик" }) });
    run("sites", "screenshot");
    await vi.waitFor(() => expect(toasts).toMatchObject([{ message: "Файл велик" }]));
    service.on("POST /api/upload", attachment);
    run("screenshot");
    await vi.waitFor(() => expect(route().view).toMatchObject({ kind: "chat", seed: { atts: [attachment] } }));
  });
});

test("only a chat that has an id can move to a window of its own", () => {
  const bridge = fakeBridge();
  const toasts = collectEvents("toast");
  run("chat-window");
  nav.openChat("text");
  run("chat-window");
  expect(toasts).toEqual(["Откройте разговор - его можно вынести в отдельное окно"]);
  expect(bridge.calls("open_chat_window")).toEqual([{ chatId: "text", title: "Разговор" }]);
});
