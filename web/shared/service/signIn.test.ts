import "@/shared/testing/inApp";
import { expect, test, vi } from "vitest";
import { collectEvents, fakeBridge, fakeService, reply } from "@/shared/testing";
import { currentToken, finishOAuth, guest, passwordAuth, startOAuth } from ".";

const STALE = /^Ссылка входа устарела/;

async function startedState(): Promise<string | null> {
  const native = fakeBridge();
  await startOAuth("vk");
  return new URL(String(native.calls("plugin:opener|open_url")[0]?.url)).searchParams.get("app_state");
}

test.each([
  [["other=1; Path=/", "qorn_s=a%3Ab; HttpOnly"], "Bearer a:b"],
  [["other=1; Expires=Thu, 01 Jan 2099 00:00:00 GMT, qorn_s=first; Path=/, qorn_s=second"], "Bearer first"],
  [["not_qorn_s=1"], null],
])("the cookies %j are exchanged as %s", async (cookies, authorization) => {
  const toasts = collectEvents("toast");
  const headers = cookies.map((cookie): [string, string] => ["set-cookie", cookie]);
  const service = fakeService({
    "POST /api/billing/checkout": reply(200, { warning: "Чаты гостя хранятся неделю" }, headers),
    "GET /api/auth/token": { token: "t1", user: { id: "u" } },
  });
  expect(await guest()).toEqual({ id: "u" });
  expect(service.sent("GET /api/auth/token")[0]?.headers.get("authorization")).toBe(authorization);
  expect(currentToken()).toBe("t1");
  expect(toasts).toEqual(["Чаты гостя хранятся неделю"]);
});

test("a sign-in that the disk cannot keep holds all the same, and the user is told why", async () => {
  const toasts = collectEvents("toast");
  const refusal = "Вход не сохранён: на диске нет места. Он действует, пока Тевло открыт";
  const native = fakeBridge({ token_set: new Error(refusal) });
  fakeService({ "POST /api/billing/checkout": {}, "GET /api/auth/token": { token: "t1", user: { id: "u" } } });
  expect(await guest()).toEqual({ id: "u" });
  expect(native.calls("token_set")).toEqual([{ token: "t1" }]);
  expect(currentToken()).toBe("t1");
  expect(toasts).toMatchObject([{ message: refusal }]);
});

test.each([
  [400, { needCode: true, email: "b@x.ru" }, "NeedCode", "Отправили код на b@x.ru - введите его"],
  [401, { need2fa: true }, "Need2FA", "Введите код из приложения-аутентификатора"],
  [400, { status: 429 }, "Error", "Слишком часто - подождите минуту"],
  [429, {}, "Error", "Не получилось войти"],
  [429, { status: 429, error: "Позже" }, "Error", "Позже"],
  [200, {}, "Error", "Не удалось войти"],
])("a password answered by %i %j fails as %s", async (status, json, name, message) => {
  fakeService({ "POST /api/auth/password": reply(status, json), "GET /api/auth/token": {} });
  await expect(passwordAuth("a@x.ru", "password", "login")).rejects.toMatchObject({ name, message });
});

test("only the link of this attempt signs in, and only once", async () => {
  const service = fakeService({ "POST /api/auth/app/exchange": { token: "t2" } });
  const state = await startedState();
  expect(state).toMatch(/^[0-9a-f]{48}$/);

  await expect(finishOAuth("not a link")).rejects.toThrow("Неверная ссылка входа");
  await expect(finishOAuth("qorn://auth?code=c&state=other")).rejects.toThrow(STALE);
  await finishOAuth(`qorn://auth?code=c&state=${state}`);
  await expect(finishOAuth(`qorn://auth?code=c&state=${state}`)).rejects.toThrow(STALE);
  await expect(finishOAuth("qorn://auth?code=c")).rejects.toThrow(STALE);

  expect(currentToken()).toBe("t2");
  expect(service.sent()).toMatchObject([{ body: { code: "c", state } }]);
});

test.each([
  ["error=cancel&code=c", 0, "Вход отменён"],
  ["error=blocked", 0, "Аккаунт заблокирован"],
  ["error=other", 0, "Не получилось войти - попробуйте ещё раз или войдите по коду"],
  ["", 0, "Сервер не вернул код входа"],
  ["code=c", 16, STALE],
  ["code=c", 15, "Cookie не подошла"],
])("the link with %j after %i minutes fails", async (query, minutes, message) => {
  vi.useFakeTimers();
  fakeService({ "POST /api/auth/app/exchange": {}, "GET /api/auth/token": reply(401, { error: "Cookie не подошла" }) });
  const state = await startedState();
  vi.advanceTimersByTime(minutes * 60_000);
  await expect(finishOAuth(`qorn://auth?state=${state}&${query}`)).rejects.toThrow(message);
  // Only a link of this attempt uses it up.
  expect(localStorage.getItem("qorn_oauth_state") !== null).toBe(message === STALE);
});
