import "@/shared/testing/inApp";
import { act, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { ApiError, OfflineError } from "@/shared/service";
import { fakeBridge, fakeMicrophone } from "@/shared/testing";
import { DictationPill } from "./DictationPill";

vi.mock("@/shared/service", async (original) => ({ ...(await original<object>()), transcribeFile }));
const transcribeFile = vi.hoisted(() => vi.fn<() => Promise<{ text: string }>>());

const pass = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));
const status = () => screen.getByRole("status").textContent;

async function openPill() {
  vi.useFakeTimers();
  vi.stubGlobal("matchMedia", () => ({ matches: false }));
  transcribeFile.mockReset().mockResolvedValue({ text: "привет" });
  const bridge = fakeBridge({ token_get: "token", paste_text: "pasted" });
  const microphone = fakeMicrophone();
  render(<DictationPill />);
  async function keys(step: "start" | "stop") {
    bridge.emit("dictate", step);
    await pass();
  }
  async function dictate() {
    await keys("start");
    microphone.hear(1000);
    await pass(1000);
    await keys("stop");
  }
  await pass();
  // Once at the start, in case the keys were held before the page listened.
  expect(bridge.calls("dictate_hide")).toHaveLength(1);
  const timesHidden = () => bridge.calls("dictate_hide").length - 1;
  return { bridge, microphone, keys, dictate, timesHidden };
}

type Pill = Awaited<ReturnType<typeof openPill>>;

test.each<[string, number, (pill: Pill) => unknown]>([
  ["Сначала войдите в основном окне Тевло", 1500, ({ bridge }) => bridge.on("token_get", null)],
  ["Нет доступа к микрофону", 2500, ({ microphone }) => microphone.request.mockRejectedValue(new Error("no"))],
  ["Ничего не расслышали", 1500, () => transcribeFile.mockResolvedValue({ text: " " })],
  ["Нет связи с сервером", 3500, () => transcribeFile.mockRejectedValue(new OfflineError())],
  ["Too long", 3500, () => transcribeFile.mockRejectedValue(new ApiError("Too long", 413))],
  ["Текст в буфере обмена - вставьте его сами", 3000, ({ bridge }) => bridge.on("paste_text", "clipboard")],
])("«%s» stays for %i ms after the keys are let go", async (message, ms, arrange) => {
  const pill = await openPill();
  arrange(pill);
  await pill.dictate();

  await pass(ms - 1);
  expect(status()).toContain(message);
  expect(pill.microphone.isOpen()).toBe(false);
  expect(pill.bridge.calls("plugin:window|show")).toHaveLength(1);
  expect(pill.timesHidden()).toBe(0);
  await pass(1);
  expect(pill.timesHidden()).toBe(1);
});

test("keys let go before the microphone opens do not leave it on", async () => {
  const { microphone, keys } = await openPill();
  microphone.request.mockImplementation(() => new Promise((resolve) => setTimeout(resolve, 500)));
  await keys("start");
  await keys("stop");
  await pass(500);

  expect(microphone.isOpen()).toBe(false);
  expect(status()).toBe("Ничего не расслышали");
});

test("an old message does not hide a new recording", async () => {
  const { microphone, keys, timesHidden } = await openPill();
  await keys("start");
  await keys("stop");
  await keys("start");
  await keys("start");
  await pass(5000);

  expect(status()).toContain("Слушаю");
  expect(microphone.request).toHaveBeenCalledTimes(2);
  expect(timesHidden()).toBe(0);
});

test("a transcript that arrives during the next dictation is pasted first, once the keys are free", async () => {
  const { bridge, microphone, keys, dictate, timesHidden } = await openPill();
  transcribeFile.mockImplementationOnce(() => new Promise((resolve) => setTimeout(resolve, 500, { text: "сначала" })));
  await dictate();
  await keys("start");
  microphone.hear(1000);
  await pass(1000);
  expect(bridge.calls("paste_text")).toEqual([]);
  expect(status()).toContain("Слушаю");

  await keys("stop");
  expect(bridge.calls("paste_text")).toEqual([
    { text: "сначала", restore: true },
    { text: "привет", restore: true },
  ]);
  expect(timesHidden()).toBe(1);
});

test("a sign-in hint shows at once, also while an earlier transcript still waits for the keys", async () => {
  const { bridge, keys, dictate, timesHidden } = await openPill();
  transcribeFile.mockImplementationOnce(() => new Promise((resolve) => setTimeout(resolve, 500, { text: "сначала" })));
  await dictate();
  bridge.on("token_get", null);
  await keys("start");
  expect(status()).toBe("Сначала войдите в основном окне Тевло");

  await pass(1000);
  await keys("stop");
  expect(bridge.calls("paste_text")).toEqual([{ text: "сначала", restore: true }]);
  expect(status()).toBe("Сначала войдите в основном окне Тевло");
  await pass(2500);
  expect(timesHidden()).toBe(1);
});
