import { chatsOf } from "../../standin/chat/index.ts";
import type { Page } from "../../tests/journeys/harness/page.ts";
import { ask, composerOf, openChat } from "../../tests/journeys/support/chat.ts";
import { type Bench, type Figure, inTurns, type Measure } from "../figure.ts";
import { keystrokeMs } from "../typing.ts";
import { settle } from "../usage.ts";

const LONG_CHAT = 500;
const LONG_ANSWER = 50_000;
const SAMPLES = 30;
const ROUNDS = 3;
/** A round of typing lasts a third of a second, so one hiccup of the machine spoils it. */
const TYPING_ROUNDS = 9;

const SENTENCE = "Ответ идёт **своим чередом**, с `кодом` и словами. ";
const PARAGRAPH = `${SENTENCE.repeat(6)}\n\n`;

/** Runs in the page: the time that one of the next batches takes. */
function batchMs(samples: number): Promise<number> {
  const times: number[] = [];
  const original = window.setTimeout;
  return new Promise((resolve) => {
    // A batch is a timer of 50 or 140 ms, the drawing that React queues behind it, and the layout.
    const timed = (flush: () => void) => async () => {
      const startedAt = performance.now();
      flush();
      await Promise.resolve();
      document.body.getBoundingClientRect();
      if (times.push(performance.now() - startedAt) !== samples) return;
      window.setTimeout = original;
      // The clock is coarse, so the middle half is averaged.
      const middle = times.toSorted((a, b) => a - b).slice(samples >> 2, -(samples >> 2));
      resolve(middle.reduce((sum, time) => sum + time) / middle.length);
    };
    Reflect.set(window, "setTimeout", (run: () => void, ms: number) =>
      original(ms === 50 || ms === 140 ? timed(run) : run, ms),
    );
  });
}

async function openChatOf(length: number, page: Page, { standin, app }: Bench): Promise<void> {
  const chats = chatsOf(standin.service);
  const chat = chats.create(standin.user.account);
  for (let pair = 0; pair < length / 2; pair++) {
    const question = chats.addMessage(chat, { role: "user", content: `Вопрос ${pair} в ${chat.id}` });
    chats.addMessage(chat, { role: "assistant", content: `${PARAGRAPH}${pair}`, group_id: question.id });
  }
  await openChat(page, chat.id);
  await (length > 0 ? page.bySelector(".group.last", chat.id) : page.bySelector(".hello")).waitFor();
  await settle(app.process);
}

/** The cost of a batch in an answer that already holds `head`. */
async function streamAfter(head: string, page: Page, { standin, app }: Bench): Promise<number> {
  const shown = Promise.withResolvers<void>();
  let isMeasured = false;
  chatsOf(standin.service).answerNext(async (answer) => {
    const write = (t: string) => answer.emit({ e: "text", t }, { content: answer.message.content + t });
    write(head);
    await shown.promise;
    for (let piece = 1; !isMeasured; piece++) {
      write(piece % 6 ? SENTENCE : `${SENTENCE}\n\n`);
      await new Promise((resolve) => setTimeout(resolve, head.length > LONG_ANSWER / 2 ? 150 : 60));
    }
  });
  await ask(page, "Продолжай");
  await page.bySelector(".live .md").waitFor();
  shown.resolve();
  const cost = await page.evaluate(batchMs, SAMPLES);
  isMeasured = true;
  await page.bySelector(".live").waitForGone();
  await settle(app.process);
  return cost;
}

export const measure: Measure = async (bench): Promise<Figure[]> => {
  const page = await bench.app.launch();
  await composerOf(page).waitFor();
  const inChatOf = (length: number, sample: () => Promise<number>) => async () => {
    await openChatOf(length, page, bench);
    return sample();
  };
  const batchAfter = (head: string) => () => streamAfter(head, page, bench);
  const keystroke = () => page.evaluate(keystrokeMs, ".composer textarea");
  const longHead = PARAGRAPH.repeat(LONG_ANSWER / PARAGRAPH.length);

  const inLongChat = await inTurns(ROUNDS, {
    value: inChatOf(LONG_CHAT, batchAfter(PARAGRAPH)),
    floor: inChatOf(0, batchAfter(PARAGRAPH)),
  });
  const inLongAnswer = await inTurns(ROUNDS, {
    value: inChatOf(0, batchAfter(longHead)),
    floor: inChatOf(0, batchAfter(PARAGRAPH)),
  });
  const typing = await inTurns(TYPING_ROUNDS, { value: inChatOf(LONG_CHAT, keystroke), floor: inChatOf(0, keystroke) });
  return [
    { name: "A streamed batch after 500 messages", unit: "ms", ...inLongChat, goal: { ratio: 1.2 } },
    { name: "A streamed batch after 50,000 characters", unit: "ms", ...inLongAnswer, goal: { ratio: 2 } },
    { name: "A keystroke beside 500 messages", unit: "ms", ...typing, goal: { ratio: 1.2 } },
  ];
};
