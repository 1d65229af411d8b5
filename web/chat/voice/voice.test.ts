import { expect, test, vi } from "vitest";
import { fakeMicrophone, fakeService, fakeStream, reply } from "@/shared/testing";
import { fromBase64, toBase64 } from "@/shared/text";
import type { Turn } from "./api";
import { Conversation } from "./Conversation";
import { SpeechDetector } from "./SpeechDetector";

const TURN = "POST /api/voice/turn";
const A_SECOND_OF_ANSWER = { e: "audio", d: toBase64(new Uint8Array(48_000)) };

/** Adds playback to the fake microphone's audio context, on a system that refuses a rate of our choice. */
function fakeSound() {
  const microphone = fakeMicrophone();
  const newPiece = () => ({ connect() {}, start: vi.fn(), stop: vi.fn(), onended() {} });
  const pieces: ReturnType<typeof newPiece>[] = [];
  const playback = {
    close: vi.fn(async () => {}),
    currentTime: 0,
    resume: async () => {},
    createAnalyser: () => ({ connect() {} }),
    createBuffer: (_: number, length: number, rate: number) => ({ duration: length / rate, getChannelData: () => [] }),
    createBufferSource: () => pieces[pieces.push(newPiece()) - 1],
  };
  vi.stubGlobal(
    "AudioContext",
    class extends AudioContext {
      constructor(options?: AudioContextOptions) {
        if (options) throw new DOMException("", "NotSupportedError");
        super();
        Object.assign(this, playback);
      }
    },
  );
  return { microphone, pieces, closed: playback.close };
}

async function begin() {
  const { microphone, pieces, closed } = fakeSound();
  const conversation = new Conversation(() => "sage");
  const end = conversation.start();
  const phase = () => conversation.store.get().phase;
  await expect.poll(phase).toBe("listening");
  function say(ms: number, level: number) {
    microphone.hear(ms, level);
    microphone.hear(1000, 0);
  }
  return { conversation, microphone, pieces, closed, end, phase, say };
}

test("an utterance is cut at a minute", () => {
  const detector = new SpeechDetector(50);
  const findings = Array.from({ length: 1204 }, () => detector.hear(new Float32Array(), 0.5, false));
  expect(findings.flatMap((finding, block) => (finding ? `${block} ${finding.kind}` : []))).toEqual([
    "3 start",
    "1203 end",
  ]);
});

test("a cough is no turn; an answer plays without gaps, and a pause waits for its end", async () => {
  const stream = fakeStream();
  const service = fakeService({ [TURN]: stream.response });
  const { conversation, pieces, phase, say } = await begin();
  say(100, 0.1);
  expect(phase()).toBe("listening");
  say(400, 0.1);
  stream.send(A_SECOND_OF_ANSWER, A_SECOND_OF_ANSWER, { e: "done", chatId: "c" });
  stream.end();
  await expect.poll(() => conversation.chatId).toBe("c");

  const [turn] = service.sent().map(({ body }) => body as Turn);
  expect(fromBase64(turn?.audio ?? "").length / 32_000).toBeCloseTo(1.2, 1);
  expect(pieces.map(({ start }) => start.mock.lastCall)).toEqual([[0.05], [1.05]]);
  conversation.togglePause();
  expect(phase()).toBe("speaking");
  for (const piece of pieces) piece.onended();
  await expect.poll(phase).toBe("paused");
});

test("only loud speech interrupts, and the interrupted turn leaves the next one alone", async () => {
  const [first, second] = [fakeStream(), fakeStream()];
  const service = fakeService({ [TURN]: first.response });
  const { microphone, pieces, closed, end, phase, say } = await begin();
  say(400, 0.1);
  first.send(A_SECOND_OF_ANSWER);
  await expect.poll(phase).toBe("speaking");
  say(400, 0.1);
  expect(phase()).toBe("speaking");

  service.on(TURN, second.response);
  say(400, 0.5);
  expect(pieces[0]?.stop).toHaveBeenCalled();
  await expect.poll(() => service.sent().map(({ signal }) => signal?.aborted)).toEqual([true, false]);
  expect(phase()).toBe("thinking");

  second.send(A_SECOND_OF_ANSWER);
  await expect.poll(phase).toBe("speaking");
  end();
  expect(service.sent()[1]?.signal?.aborted).toBe(true);
  expect(pieces[1]?.stop).toHaveBeenCalled();
  // The microphone's context and the speaker's.
  expect(closed).toHaveBeenCalledTimes(2);
  expect(microphone.isOpen()).toBe(false);
});

test("a refused turn stops the listening until asked", async () => {
  const service = fakeService({ [TURN]: reply(402, { error: "Не хватает кредитов" }) });
  const { conversation, phase, say } = await begin();
  say(400, 0.1);
  await expect.poll(conversation.store.get).toMatchObject({ phase: "error", error: "Не хватает кредитов" });
  say(400, 0.5);
  conversation.listenAgain();
  expect(phase()).toBe("listening");
  expect(service.sent()).toHaveLength(1);
});

test("a microphone that opens after the end is released", async () => {
  const { microphone } = fakeSound();
  new Conversation(() => "sage").start()();
  await new Promise((resolve) => setTimeout(resolve));
  expect(microphone.request).toHaveBeenCalledOnce();
  expect(microphone.isOpen()).toBe(false);
});

test("a refused microphone is told, with no offer to listen again", async () => {
  const { microphone } = fakeSound();
  microphone.request.mockRejectedValue(new DOMException("", "NotAllowedError"));
  const conversation = new Conversation(() => "sage");
  conversation.start();
  await expect.poll(conversation.store.get).toMatchObject({ phase: "error", hasMicrophone: false });
  expect(conversation.store.get().error).toBe(
    "Нет доступа к микрофону. Проверьте, что он подключён и выбран для записи в настройках звука, затем откройте голосовой режим снова.",
  );
});

test("speech past a minute is sent as a turn, which going on talking then interrupts", async () => {
  const service = fakeService({ [TURN]: fakeStream().response });
  const { microphone, phase } = await begin();
  microphone.hear(60_200, 0.5);
  expect(phase()).toBe("thinking");
  await expect.poll(() => service.sent()).toHaveLength(1);
  const [turn] = service.sent().map(({ body }) => body as Turn);
  expect(fromBase64(turn?.audio ?? "").length / 32_000).toBeCloseTo(60, 1);

  microphone.hear(250, 0.5);
  expect(phase()).toBe("thinking");
  microphone.hear(100, 0.5);
  expect([phase(), service.sent()[0]?.signal?.aborted]).toEqual(["listening", true]);
});
