import "@/shared/testing/inApp";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import type { Channel } from "@/shared/native";
import { NO_CONNECTION_TEXT } from "@/shared/service";
import { fakeBridge } from "@/shared/testing";
import { checkForUpdate } from "./check";
import { updates } from "./store";
import { updateErrorText } from "./texts";
import { UpdateBanner } from "./UpdateBanner";

const AT_START = updates.get();
const SIX_HOURS = 21_600_000;

const banner = () => screen.queryByRole("status")?.textContent;
const click = (name: string) => act(async () => fireEvent.click(screen.getByRole("button", { name })));
const pass = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

/** An answer that the test gives later. */
function later() {
  let give: (answer: unknown) => void = () => {};
  const answer = new Promise((resolve) => {
    give = resolve;
  });
  return { answer, give: (value: unknown) => act(async () => give(value)) };
}

async function offerUpdate() {
  const install = later();
  const bridge = fakeBridge({ update_check: { version: "2.0.0", notes: " Новое\n" }, update_install: install.answer });
  const view = render(<UpdateBanner />);
  await pass(3999);
  expect(bridge.calls("update_check")).toEqual([]);
  await pass(1);
  const channel = () => bridge.calls("update_install")[0]?.onProgress as Channel<object>;
  return { bridge, view, install, report: (message: object) => act(() => channel().onmessage(message)) };
}

beforeEach(() => {
  vi.useFakeTimers();
  updates.set(AT_START);
});
afterEach(() => vi.useRealTimers());

test("a version that was put off stays away until a manual check or another version", async () => {
  const { bridge } = await offerUpdate();
  expect(banner()).toBe("Доступна версия 2.0.0НовоеОбновить");
  await click("Напомнить позже");
  await pass(SIX_HOURS);
  expect([banner(), updates.get().updateState.kind]).toEqual([undefined, "idle"]);
  expect(sessionStorage.getItem("upd_later")).toBe("2.0.0");

  await act(() => checkForUpdate(true));
  await click("Напомнить позже");
  bridge.on("update_check", { version: "2.0.1", notes: "" });
  await pass(SIX_HOURS);
  expect(banner()).toContain("2.0.1Исправления и новые возможности");
});

test("progress reaches 100 only with the install notice, and a failure offers another try", async () => {
  const { install, report } = await offerUpdate();
  await click("Обновить");
  expect(banner()).toContain("Скачиваем… 0%");
  report({ got: 314_573, total: null });
  expect(banner()).toContain("Скачиваем… 0,3 МБ");
  report({ got: 500, total: 500 });
  expect(banner()).toContain("Скачиваем… 99%Отменить");
  report({ installing: true });
  expect(banner()).toMatch(/Устанавливаем, приложение перезапустится$/);

  await install.give(new Error("Authentication failed or was cancelled"));
  expect(banner()).toContain("Не получилось обновиться: Authentication failed or was cancelledЕщё раз");
});

test.each([
  ["finds nothing", null],
  ["fails", new Error("error sending request")],
])("a download stays cancellable when the banner is mounted anew and an earlier check %s", async (_, outcome) => {
  const { bridge, view, install, report } = await offerUpdate();
  const check = later();
  bridge.on("update_check", check.answer);
  await pass(SIX_HOURS);
  await click("Обновить");
  report({ got: 1, total: 4 });

  await check.give(outcome);
  view.unmount();
  render(<UpdateBanner />);
  await pass(4000);
  expect(banner()).toContain("Скачиваем… 25%");
  expect(bridge.calls("update_check")).toHaveLength(2);

  await click("Отменить");
  expect(bridge.calls("update_cancel")).toHaveLength(1);
  await install.give(new Error("cancelled"));
  expect(banner()).toBe("Доступна версия 2.0.0НовоеОбновить");
});

test("only a manual check tells of a failure", async () => {
  fakeBridge({ update_check: new Error("dns error") });
  await Promise.all([checkForUpdate(), checkForUpdate(true)]);
  expect(updates.get().updateState).toEqual({ kind: "idle" });
  await checkForUpdate(true);
  expect(updates.get().updateState).toEqual({ kind: "error", message: NO_CONNECTION_TEXT });
});

test("a check that fails, automatic or asked for, leaves the offer of the last one on show", async () => {
  const { bridge } = await offerUpdate();
  bridge.on("update_check", new Error("error sending request"));
  await pass(SIX_HOURS);
  expect(banner()).toBe("Доступна версия 2.0.0НовоеОбновить");
  await act(() => checkForUpdate(true));
  expect(updates.get().updateState).toEqual({ kind: "error", message: NO_CONNECTION_TEXT });
  expect(banner()).toBe("Доступна версия 2.0.0НовоеОбновить");
  // An answer that there is nothing new takes it away.
  bridge.on("update_check", null);
  await act(() => checkForUpdate(true));
  expect(banner()).toBeUndefined();
});

test.each([
  ["deadline: operation timed out", NO_CONNECTION_TEXT],
  ["deadline has elapsed", "не ответил за 30 секунд"],
  ["Permission denied: Authentication failed or was cancelled", "нет прав на замену приложения"],
  ["The signature verification failed", "подпись обновления не прошла проверку"],
  ["", "неизвестная ошибка"],
])("the failure %j reads %j", (failure, text) => expect(updateErrorText(failure)).toContain(text));
