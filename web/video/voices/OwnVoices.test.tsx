import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { collectEvents, fakeMicrophone, fakeService, reply } from "@/shared/testing";
import { OwnVoices } from "./OwnVoices";
import { fileRefusal, lifetimeText, speechLengthText, tooShortText } from "./rules";

const wait = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));
async function press(text: string) {
  fireEvent.click(screen.getByText(text, { selector: ".btn" }));
  await wait();
}
const canCreate = () => !screen.getByText<HTMLButtonElement>(/^Создать голос/).disabled;

async function show(voices: object[] = []) {
  fakeService({ "GET /api/tools/director/voice": { voices, maxSec: 12 }, "DELETE /api/tools/director/voice": {} });
  const onPick = vi.fn();
  const view = render(<OwnVoices value="v" onPick={onPick} locked={false} />);
  await wait();
  return { ...view, onPick };
}

beforeEach(() => void vi.useFakeTimers());
afterEach(() => void vi.useRealTimers());

test("a short recording cannot be used, a long one stops by itself, and leaving releases the microphone", async () => {
  const microphone = fakeMicrophone();
  const { unmount } = await show();
  await press("Записать с микрофона");
  microphone.hear(100);
  await wait(9000);
  await press("Стоп");
  screen.getByText(/^Запись короче 10 секунд/);
  expect(canCreate()).toBe(false);

  await press("Перезаписать");
  microphone.hear(100);
  await wait(20_000);
  screen.getByText("00:12");
  expect([canCreate(), microphone.isOpen()]).toEqual([true, false]);

  await press("Перезаписать");
  expect(microphone.isOpen()).toBe(true);
  unmount();
  expect(microphone.isOpen()).toBe(false);
});

test("deleting the chosen voice clears the choice", async () => {
  vi.stubGlobal("confirm", () => true);
  const { onPick } = await show([{ id: "v", name: "Бас", gender: "m" }]);
  fireEvent.click(screen.getByLabelText("Удалить голос Бас"));
  await wait();
  expect(onPick).toHaveBeenCalledWith(null);
});

test("the terms read in the forms that their numbers take", () => {
  expect(speechLengthText({ minSec: 10, maxSec: 180 })).toBe("10 секунд до 3 минут речи");
  expect(speechLengthText({ minSec: 21, maxSec: 60 })).toBe("21 секунды до 1 минуты речи");
  expect(tooShortText({ minSec: 1 })).toBe("Запись короче 1 секунды - перезапишите подольше.");
});

test("a file's limit follows its extension", () => {
  const size = 60 * 1024 ** 2;
  expect(fileRefusal({ name: "a.M4A", size })).toMatch(/^Файл больше 50 МБ/);
  expect(fileRefusal({ name: "a.webm", size })).toBeNull();
});

test.each([1, 1000])("days left are rounded up, with %d units to a second", (units) => {
  const now = 1_800_000_000;
  expect(lifetimeText({ expired: false, expires_at: (now + 1.2 * 86_400) * units }, now * 1000)).toContain(
    "через 2 дн.",
  );
});

test("a recording becomes the chosen voice only on a 200 with a voice, and a first voice needs no cancel", async () => {
  const microphone = fakeMicrophone();
  const toasts = collectEvents("toast");
  const service = fakeService({
    "GET /api/tools/director/voice": { voices: [], minSec: 1, credits: 150 },
    "POST /api/tools/director/voice": reply(201, { voice: { id: "n", name: "Бас", gender: "f" } }),
  });
  const onPick = vi.fn();
  render(<OwnVoices value={null} onPick={onPick} locked={false} />);
  await wait();
  expect(screen.queryByText("Отмена")).toBeNull();
  fireEvent.change(screen.getByLabelText("Название голоса"), { target: { value: "  Бас " } });
  fireEvent.click(screen.getByText("Женский"));
  await press("Записать с микрофона");
  microphone.hear(100);
  await wait(2000);
  await press("Стоп");
  await press("Создать голос · 150 кредитов");
  screen.getByText("Не удалось создать голос");
  screen.getByText("Перезаписать");

  const voice = { id: "n", name: "Бас", gender: "f" };
  service.on("POST /api/tools/director/voice", { voice });
  service.on("GET /api/tools/director/voice", { voices: [voice], minSec: 1, credits: 150 });
  await press("Создать голос · 150 кредитов");
  const [sent] = service.sent("POST /api/tools/director/voice");
  expect(Object.fromEntries(sent?.url.searchParams ?? [])).toEqual({
    name: "voice.wav",
    gender: "f",
    label: "Бас",
    src: "mic",
  });
  expect([onPick.mock.calls, toasts]).toEqual([[["n"]], ["Голос «Бас» готов"]]);
  expect(service.sent("GET /api/tools/director/voice")).toHaveLength(2);
  screen.getByText("Новый голос");
});
