import "@/shared/testing/inApp";
import { act, render, screen, waitFor } from "@testing-library/react";
import user from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { startOAuth } from "@/shared/service";
import { fakeBridge, fakeService, reply } from "@/shared/testing";
import { SignInScreen } from ".";

const field = (label: string | RegExp) => screen.getByLabelText<HTMLInputElement>(label);
const button = (name: string) => screen.getByRole<HTMLButtonElement>("button", { name });

function show(routes: Parameters<typeof fakeService>[0]) {
  const service = fakeService({ "GET /api/auth/token": { token: "t" }, ...routes });
  const onDone = vi.fn();
  render(<SignInScreen onDone={onDone} />);
  return { service, onDone, signedIn: () => waitFor(() => expect(onDone).toHaveBeenCalledOnce()) };
}

async function submitPassword(tab: string) {
  await user.click(screen.getByText(tab));
  await user.type(field("Почта"), "a@b.ru");
  await user.type(field(/^Пароль/), "password{Enter}");
}

test("a mailed code: prefilled by a test service, refused, then accepted", async () => {
  const { service, signedIn } = show({
    "POST /api/auth/code": { devCode: "12345" },
    "POST /api/auth/verify": reply(400),
  });
  await user.keyboard("a@b.ru{Enter}");
  await screen.findByText("Отправили 6 цифр на a@b.ru");
  await user.keyboard("{Enter}");
  await screen.findByText("Неверный код");
  expect(screen.queryByText(/^Отправили/)).toBeNull();

  service.on("POST /api/auth/verify", {});
  await user.type(field("Код из письма"), "6{Enter}");
  await signedIn();
  expect(service.sent("POST /api/auth/verify")[1]?.body).toEqual({ email: "a@b.ru", code: "123456" });
});

test("registration waits for six digits, can resend, and is left by switching the mode", async () => {
  const { service } = show({ "POST /api/auth/password": { needCode: true } });
  await submitPassword("Регистрация");
  await screen.findByText("Отправили код на a@b.ru - введите его");
  expect([field("Почта").disabled, field(/^Пароль/).disabled]).toEqual([true, true]);

  await user.keyboard("12a345");
  expect(button("Подтвердить и создать аккаунт").disabled).toBe(true);
  await user.click(button("Прислать код ещё раз"));
  await user.type(field("6 цифр из письма"), "67{Enter}");
  const first = { email: "a@b.ru", password: "password", mode: "register" };
  expect(service.sent().map(({ body }) => body)).toEqual([first, first, { ...first, code: "123456" }]);

  await user.click(screen.getByText("По коду"));
  expect([field("Почта").disabled, field("Почта").value]).toEqual([false, "a@b.ru"]);
  await user.click(screen.getByText("Регистрация"));
  expect(screen.queryByLabelText("6 цифр из письма")).toBeNull();
});

test("the second step opens quietly and complains only of a wrong code", async () => {
  const { service } = show({ "POST /api/auth/password": reply(401, { need2fa: true, error: "Код не подошёл" }) });
  await submitPassword("С паролем");
  await screen.findByText(/^Включён вход в два шага/);
  expect(screen.queryByRole("alert")).toBeNull();

  await user.keyboard(" 111 {Enter}");
  expect((await screen.findByRole("alert")).textContent).toBe("Код не подошёл");
  expect(service.sent()[1]?.body).toMatchObject({ mode: "login", otp: "111" });
});

test("nothing is sent twice while the service thinks", async () => {
  const { service } = show({ "POST /api/auth/code": () => new Promise(() => {}) });
  await user.keyboard("a@b.ru{Enter}{Enter}");
  await user.click(button("Попробовать без входа"));
  expect(button("Подождите…").disabled).toBe(true);
  expect(service.sent()).toHaveLength(1);
});

test.each([
  ["before the screen", false],
  ["as the screen appears", true],
])("a provider's link that came %s signs in once", async (_, alsoAsEvent) => {
  await startOAuth("vk");
  const { state } = JSON.parse(localStorage.getItem("qorn_oauth_state") ?? "");
  const link = `qorn://auth?state=${state}&code=c`;
  const native = fakeBridge({ auth_callback_take: link });
  const { signedIn } = show({ "POST /api/auth/app/exchange": { token: "t" } });
  if (alsoAsEvent) act(() => native.emit("auth-callback", link));
  await signedIn();
  expect(screen.queryByRole("alert")).toBeNull();
});

test("a browser that does not open takes its note back", async () => {
  fakeBridge({ "plugin:opener|open_url": new Error("Не удалось открыть") });
  show({});
  await user.click(button("Яндекс ID"));
  await screen.findByText("Не удалось открыть");
  expect(screen.queryByText(/^Вход открылся/)).toBeNull();
});

test("the upgrade form goes back without making another guest", async () => {
  const service = fakeService();
  const onCancel = vi.fn();
  render(<SignInScreen upgrade onDone={vi.fn()} onCancel={onCancel} />);
  await user.click(button("Продолжить без входа"));
  expect(onCancel).toHaveBeenCalledOnce();
  expect(service.sent()).toEqual([]);
});
