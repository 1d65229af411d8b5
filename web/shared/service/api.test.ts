import "@/shared/testing/inApp";
import { beforeEach, expect, test, vi } from "vitest";
import { collectEvents, type FakeBridge, fakeBridge, fakeService, fakeStream, reply } from "@/shared/testing";
import { ApiError, api, hasToken, isOnline, loadToken, logout, OfflineError, openAuthed, setOnline, setToken } from ".";

let native: FakeBridge;
let hour = 0;

beforeEach(async () => {
  // Each test starts long after the session check of the one before.
  vi.useFakeTimers({ now: ++hour * 3_600_000 });
  native = fakeBridge();
  setOnline(true);
  await setToken("secret");
});

async function refused(path: string) {
  await expect(api(path)).rejects.toMatchObject({ status: 401 });
  await vi.advanceTimersByTimeAsync(0);
}

test("a body makes a JSON POST with the token", async () => {
  const service = fakeService({ "POST /api/notes": { id: "n1" } });
  expect(await api("/api/notes", { body: { title: "Заметка" } })).toEqual({ id: "n1" });
  const [request] = service.sent();
  expect(request?.url.origin).toBe("https://app.service.test");
  expect(request?.headers.get("authorization")).toBe("Bearer secret");
  expect(request?.body).toEqual({ title: "Заметка" });
});

test.each([
  ['{"error":"Нет кредитов","need":5}', "Нет кредитов", { error: "Нет кредитов", need: 5 }],
  ['{"error":""}', "Ошибка 402", { error: "" }],
  ['{"error":{"code":1}}', "Ошибка 402", { error: { code: 1 } }],
  ["<html>", "Ошибка 402", {}],
  ["null", "Ошибка 402", {}],
])("the refusal %s reads %s", async (body, message, data) => {
  fakeService({ "GET /api/x": new Response(body, { status: 402 }) });
  const error = await api("/api/x").catch((error: unknown) => error);
  expect(error).toBeInstanceOf(ApiError);
  expect(error).toMatchObject({ message, status: 402, data });
});

test("a success that is not JSON is empty, but one that is cut short fails", async () => {
  const stream = fakeStream();
  fakeService({ "GET /api/text": new Response("ok"), "GET /api/cut": stream.response });
  stream.cut();
  expect(await api("/api/text")).toEqual({});
  await expect(api("/api/cut")).rejects.toBeInstanceOf(OfflineError);
});

test("the network state follows the outcome of requests", async () => {
  const changes = collectEvents("net-state");
  const service = fakeService();
  const after = async (answer: object, signal?: AbortSignal) => {
    service.on("GET /api/x", answer);
    const error = await api("/api/x", { signal }).catch((error: Error) => error.message);
    return [error, isOnline()];
  };
  const offline = ["Нет связи с сервером - проверьте интернет", false];

  expect(await after(new Error("url not allowed: https://x.test"))).toEqual(["url not allowed: https://x.test", true]);
  expect(await after({}, AbortSignal.abort(new Error("stop")))).toEqual(["stop", true]);
  expect(await after(new Error("connection refused"))).toEqual(offline);
  expect(await after(new Error("connection refused"))).toEqual(offline);
  expect(await after(reply(502))).toEqual(["Ошибка 502", false]);
  expect(await after(reply(504))).toEqual(["Ошибка 504", false]);
  expect(await after(reply(503))).toEqual(["Ошибка 503", true]);
  expect(changes).toEqual([false, true]);
});

test.each([
  ["a 401", reply(401), true],
  ["a null user", { user: null }, true],
  ["no user field", {}, false],
  ["a user", { user: { id: "u" } }, false],
  ["a 500", reply(500, { user: null }), false],
  ["no connection", new Error("down"), false],
])("a session check that meets %s", async (_, answer, ends) => {
  fakeService({ "GET /api/x": reply(401), "GET /api/me": answer });
  await refused("/api/x");
  expect(hasToken()).toBe(!ends);
  expect(native.calls("token_clear")).toHaveLength(ends ? 1 : 0);
  expect(native.calls("session_ended")).toEqual(ends ? [{ expired: true }] : []);
});

test("session checks skip the sign-in paths and begin at least 15 seconds apart", async () => {
  const service = fakeService({ "GET /api/x": reply(401), "GET /api/auth/x": reply(401), "GET /api/me": reply(401) });
  await refused("/api/auth/x");
  await refused("/api/me");
  expect(service.sent()).toHaveLength(2);

  service.on("GET /api/me", {});
  for (const [wait, checks] of [
    [0, 1],
    [14_999, 1],
    [1, 2],
  ] as const) {
    await vi.advanceTimersByTimeAsync(wait);
    await refused("/api/x");
    expect(service.sent("GET /api/me")).toHaveLength(1 + checks);
  }
});

test("a late verdict on an old token leaves the new session alone", async () => {
  fakeService({ "GET /api/x": reply(401), "GET /api/me": () => setToken("next").then(reply(401)) });
  await refused("/api/x");
  expect(hasToken()).toBe(true);
});

test.each([
  ["a line break", "secret\nmore", true],
  ["a character that is no byte", "secret\ufffd", true],
  ["8 KiB and one more", "s".repeat(8193), true],
  ["8 KiB", "s".repeat(8192), false],
])("a stored token with %s, which no header can carry, ends the session as a refused one", async (_, stored, ends) => {
  await setToken(null);
  native.on("token_get", stored);
  expect(await loadToken()).toBe(ends ? null : stored);
  expect(native.calls("token_clear")).toHaveLength(ends ? 2 : 1);
  expect(native.calls("session_ended")).toEqual(ends ? [{ expired: true }] : []);

  const signedIn = await setToken(stored).then(
    () => "signed in",
    (error: Error) => error.message,
  );
  expect(signedIn).toBe(ends ? "Не удалось войти" : "signed in");
  expect(native.calls("token_set").map(({ token }) => token)).toEqual(["secret", ...(ends ? [] : [stored])]);
});

test("signing out works without a connection", async () => {
  fakeService({ "POST /api/auth/logout": new Error("down") });
  await logout();
  expect(hasToken()).toBe(false);
  expect(native.calls("session_ended")).toEqual([{ expired: false }]);
});

test("a web page opens signed in when it can, and plainly otherwise", async () => {
  const service = fakeService({ "POST /api/auth/handoff": { url: "https://service.test/in" } });
  await openAuthed("/account");
  service.on("POST /api/auth/handoff", reply(500));
  await openAuthed("/account");
  await setToken(null);
  await openAuthed("/account");

  const plain = { url: "https://app.service.test/account" };
  expect(native.calls("plugin:opener|open_url")).toEqual([{ url: "https://service.test/in" }, plain, plain]);
  expect(service.sent().map(({ body }) => body)).toEqual([{ next: "/account" }, { next: "/account" }]);
});
