import { describe, expect, test, vi } from "vitest";
import { fakeMicrophone, fakeService } from "@/shared/testing";
import { encodeWav, VoiceRecorder } from ".";

test("WAV holds every third sample of 48 kHz at 16 kHz, clamped", () => {
  const blocks = [Float32Array.of(0.5, 0, 0, -0.5), Float32Array.of(0, 0, 2, 0, 0, -2, 0, 0, 1)];
  const file = encodeWav(blocks, 48_000, 16_000);
  const header = "52494646 2c000000 57415645 666d7420 10000000 0100 0100 803e0000 007d0000 0200 1000 64617461 08000000";
  const hex = Array.from(file.subarray(0, 44), (byte) => byte.toString(16).padStart(2, "0"));
  expect(hex.join("")).toBe(header.replaceAll(" ", ""));
  expect([...new Int16Array(file.buffer, 44)]).toEqual([16_383, -16_384, 32_767, -32_768]);
});

describe("VoiceRecorder", () => {
  function setUp(answer: object = { text: " Привет \n" }) {
    vi.useFakeTimers();
    const microphone = fakeMicrophone();
    const recorder = new VoiceRecorder();
    async function speak(ms: number, heardMs = ms) {
      await recorder.start();
      microphone.hear(heardMs);
      vi.advanceTimersByTime(ms);
    }
    return { microphone, recorder, speak, service: fakeService({ "POST /api/transcribe": answer }) };
  }

  test("sends the take as a dictation and gives its text", async () => {
    const { microphone, recorder, speak, service } = setUp();
    await speak(2_048);
    expect([recorder.recording, microphone.isOpen()]).toEqual([true, true]);
    expect(await recorder.stop()).toBe("Привет");
    expect([recorder.recording, microphone.isOpen()]).toEqual([false, false]);
    expect(service.sent()[0]?.body).toMatchObject([
      ["file", { name: "voice.wav", type: "audio/wav", size: 44 + 2_048 * 32 }],
      ["speakers", "0"],
      ["summary", "0"],
      ["dictation", "1"],
    ]);
  });

  test.each([{ text: " \n" }, {}])("a take that the service hears nothing in, %j, gives no text", async (answer) => {
    const { recorder, speak, service } = setUp(answer);
    await speak(2_000);
    expect(await recorder.stop()).toBe("");
    expect(service.sent()).toHaveLength(1);
  });

  test.each([
    [399, 399],
    [1_000, 40],
    [1_000, 0],
  ])("a take of %i ms with %i ms of sound is not sent", async (ms, heardMs) => {
    const { recorder, speak, service } = setUp();
    await speak(ms, heardMs);
    expect(await recorder.stop()).toBe("");
    expect(service.sent()).toEqual([]);
  });

  test.each(["stop", "cancel"] as const)("%s while the microphone is awaited leaves it closed", async (end) => {
    const { microphone, recorder } = setUp();
    await Promise.all([recorder.start(), recorder[end]()]);
    expect([recorder.recording, microphone.isOpen()]).toEqual([false, false]);
  });

  test("cancel aborts a transcription", async () => {
    const { microphone, recorder, speak } = setUp(() => new Promise(() => {}));
    await speak(1_000);
    const stopping = recorder.stop();
    expect(microphone.isOpen()).toBe(false);
    recorder.cancel();
    await expect(stopping).rejects.toMatchObject({ name: "AbortError" });
  });

  test.each([
    ["request", /^Нет доступа к микрофону - проверьте, что он подключён/],
    ["loadWorklet", /^Запись звука здесь недоступна/],
  ] as const)("a failed %s is told in the user's words and holds nothing", async (step, text) => {
    const { microphone, recorder } = setUp();
    microphone[step].mockRejectedValue(new Error("failed"));
    await expect(recorder.start()).rejects.toThrow(text);
    expect(microphone.isOpen()).toBe(false);
  });
});
