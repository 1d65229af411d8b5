import { act, fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { collectEvents, fakeMicrophone, fakeService } from "@/shared/testing";
import { DictationButton } from "./DictationButton";

const wait = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
const press = () => fireEvent.click(screen.getByRole("button"));

test("a second press while the microphone opens does nothing, and leaving meanwhile releases it", async () => {
  vi.useFakeTimers();
  const microphone = fakeMicrophone();
  microphone.request.mockReturnValue(new Promise((allow) => setTimeout(allow, 500)));
  const view = render(<DictationButton onText={vi.fn()} />);
  press();
  press();
  view.unmount();
  await wait(500);
  expect(microphone.request).toHaveBeenCalledOnce();
  expect(microphone.isOpen()).toBe(false);
});

test("a recording ends by itself after three minutes", async () => {
  vi.useFakeTimers();
  fakeService({ "POST /api/transcribe": { text: "Привет" } });
  const microphone = fakeMicrophone();
  const onText = vi.fn();
  render(<DictationButton onText={onText} />);
  press();
  await wait(0);
  microphone.hear(1000);
  await wait(179_000);
  screen.getByText("2:59");
  await wait(1000);
  await vi.waitFor(() => expect(onText).toHaveBeenCalledWith("Привет"));
  expect(microphone.isOpen()).toBe(false);
});

const DENIED = "Нет доступа к микрофону - проверьте, что он подключён и выбран для записи в настройках звука";

test.each([
  { what: "a refused microphone", heardMs: null, told: [DENIED], sent: 0 },
  { what: "a take under 400 ms", heardMs: 300, told: ["Ничего не расслышали - попробуйте ещё раз"], sent: 0 },
  { what: "a failed transcription", heardMs: 1000, told: ["Сервис недоступен"], sent: 1 },
  { what: "leaving while recording", heardMs: 1000, told: [], sent: 0 },
])("$what hands nothing over and leaves the microphone closed", async ({ what, heardMs, told, sent }) => {
  vi.useFakeTimers();
  const refusal = Response.json({ error: "Сервис недоступен" }, { status: 503 });
  const service = fakeService({ "POST /api/transcribe": refusal });
  const microphone = fakeMicrophone();
  if (heardMs === null) microphone.request.mockRejectedValue(new DOMException("", "NotAllowedError"));
  const toasts = collectEvents("toast");
  const onText = vi.fn();
  const view = render(<DictationButton onText={onText} />);
  press();
  await wait(0);
  if (heardMs !== null) {
    microphone.hear(heardMs);
    await wait(heardMs);
    if (what === "leaving while recording") view.unmount();
    else press();
    await wait(0);
  }
  expect(microphone.isOpen()).toBe(false);
  expect(onText).not.toHaveBeenCalled();
  expect(toasts.map((toast) => (toast instanceof Error ? toast.message : toast))).toEqual(told);
  expect(service.sent()).toHaveLength(sent);
  if (what !== "leaving while recording") screen.getByLabelText("Надиктовать");
});
