import "@/shared/testing/inApp";
import { expect, onTestFinished, test, vi } from "vitest";
import { modelsOfKind } from "@/shared/catalog";
import { aMessage, collectEvents, fakeBridge, fakeService, reply } from "@/shared/testing";
// Compiled here, so that the first test does not pay for it.
import ".";

const [song] = modelsOfKind("music");

/** The poller starts once in a page's life, so each test gets the modules afresh. */
async function openPage() {
  vi.resetModules();
  return import(".");
}

async function mainWindow({ focused = true } = {}) {
  const native = fakeBridge();
  const store = await openPage();
  vi.useFakeTimers();
  vi.spyOn(document, "hasFocus").mockReturnValue(focused);
  store.startPendingPoller();
  store.startPendingPoller();
  return { native, store, service: fakeService(), updates: collectEvents("msg-update") };
}

test.each([
  [8, true, { model_id: song?.id }, null],
  [20, true, { model_id: song?.id }, ["Песня готова", `${song?.name} закончил генерацию`]],
  [8, false, {}, ["Картинка готова", "Модель закончил генерацию"]],
  [8, false, { status: "error", error: "Отказ" }, ["Не получилось", "Отказ"]],
  [8, false, { status: "error" }, ["Не получилось", "Модель не справилась"]],
] as const)("finished after %i s, focused: %s, as %j", async (seconds, focused, values, notice) => {
  const { native, store, service, updates } = await mainWindow({ focused });
  const counts = collectEvents("pending-count");
  service.on("GET /api/messages/m", aMessage({ status: "pending" }));
  store.trackPendingIn([aMessage({ id: "m", status: "pending" }), aMessage({ id: "other" })]);
  await vi.advanceTimersByTimeAsync(seconds * 1000);
  expect(service.sent()).toHaveLength(seconds / 4);

  const finished = aMessage({ id: "m", ...values });
  service.on("GET /api/messages/m", finished);
  await vi.advanceTimersByTimeAsync(8_000);
  expect(updates).toEqual([finished]);
  expect(counts).toEqual([1, 0]);
  expect(service.sent("GET /api/me")).toHaveLength(1);
  expect(native.calls("notify_open")).toEqual(
    notice ? [{ title: notice[0], body: notice[1], action: "go-7", arg: null }] : [],
  );
});

test.each([
  ["a 404", reply(404), 0],
  ["a 403", reply(403), 0],
  ["a 500", reply(500), 1],
  ["no connection", new Error("down"), 1],
  ["a reply that is no message", {}, 1],
  ["a message of another form", { id: 5, status: 7 }, 1],
])("after %s, tracked messages are left", async (_, answer, left) => {
  const { store, service, updates } = await mainWindow();
  service.on("GET /api/messages/m", answer);
  store.trackPending("m");
  await vi.advanceTimersByTimeAsync(4_000);
  expect([store.pendingCount(), updates]).toEqual([left, []]);
});

test("a reply slower than a round is reported once", async () => {
  const { store, service, updates } = await mainWindow();
  service.on("GET /api/messages/m", () => new Promise((resolve) => setTimeout(resolve, 5_000, aMessage())));
  store.trackPending("m");
  await vi.advanceTimersByTimeAsync(20_000);
  expect(updates).toHaveLength(1);
});

test("a chat window hands its generations to the main window and hears of their end", async () => {
  const native = fakeBridge();
  history.replaceState(null, "", "?chat=c1");
  onTestFinished(() => history.replaceState(null, "", "/"));
  const chatWindow = await openPage();
  const updates = collectEvents("msg-update");
  onTestFinished(chatWindow.relayPending());
  chatWindow.trackPending("m");
  native.emit("msg-update-remote", aMessage());
  expect(updates).toEqual([aMessage()]);

  history.replaceState(null, "", "/");
  const main = await mainWindow();
  for (const { event, payload } of native.calls("plugin:event|emit")) main.native.emit(String(event), payload);
  main.service.on("GET /api/messages/m", aMessage());
  await vi.advanceTimersByTimeAsync(4_000);
  expect(main.native.calls("plugin:event|emit")).toEqual([{ event: "msg-update-remote", payload: aMessage() }]);
});

test("the quick window keeps no generation of its own, but hands it to the main window", async () => {
  const native = fakeBridge();
  history.replaceState(null, "", "/quick.html");
  onTestFinished(() => history.replaceState(null, "", "/"));
  const quickWindow = await openPage();
  quickWindow.trackPendingIn([aMessage({ id: "m", status: "pending" })]);
  expect([quickWindow.pendingCount(), native.calls("plugin:event|emit")]).toEqual([
    0,
    [{ event: "track-pending", payload: "m" }],
  ]);
});
