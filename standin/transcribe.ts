import { chatsOf } from "./chat/index.ts";
import { type Account, checked, is, refuse, type Service } from "./core/index.ts";

/** Of compressed speech: the length of a recording is guessed from its size. */
const BYTES_PER_MINUTE = 1_000_000;
const CREDITS_PER_MINUTE = 2;
const SUMMARY_MODEL = "gpt-6.1";

const DICTATED = "Это тестовая расшифровка диктовки.";
const MEETING = [
  "Это тестовая расшифровка: запись никто не слушал.",
  "Тогда запускаем рассылку в четверг, тексты подготовлю я.",
  "Хорошо, а я до среды соберу список адресов.",
];
const SUMMARY = `Это тестовые итоги встречи.

- [ ] Собрать список адресов до среды
- [ ] Подготовить тексты и запустить рассылку в четверг`;

const flag = is.oneOf("0", "1");

const WAV_HEADER_BYTES = 44;
const WAV_RATE_OFFSET = 24;
const AUDIBLE_LEVEL = 500;

/** From the first audible sample of a 16-bit WAV file to the last. */
function audibleMs(wav: ArrayBuffer): number {
  const samples = new Int16Array(wav.slice(WAV_HEADER_BYTES, wav.byteLength & ~1));
  const isAudible = (level: number) => Math.abs(level) > AUDIBLE_LEVEL;
  const first = samples.findIndex(isAudible);
  if (first < 0) return 0;
  const rate = new DataView(wav).getUint32(WAV_RATE_OFFSET, true);
  return Math.ceil(((samples.findLastIndex(isAudible) - first + 1) / rate) * 1000);
}

export function transcribe(service: Service): void {
  const { app, accounts, clock, log } = service;

  function summarise(account: Account, name: string, transcript: string): string {
    const chats = chatsOf(service);
    const chat = chats.create(account, { title: `Итоги: ${name}`, model_id: SUMMARY_MODEL });
    const question = chats.addMessage(chat, { role: "user", content: transcript });
    chats.addMessage(chat, { role: "assistant", content: SUMMARY, model_id: SUMMARY_MODEL, group_id: question.id });
    return chat.id;
  }

  app.post("/api/transcribe", async (c) => {
    const account = accounts.require(c);
    const { file, speakers, summary, dictation } = checked(await c.req.parseBody(), {
      file: (value) => value instanceof File,
      speakers: flag,
      summary: flag,
      dictation: is.optional(is.oneOf("1")),
    });
    if (file.size === 0) refuse(400, "Запись пустая");
    await clock.step("transcribe", dictation ? 400 : 2_000);
    if (dictation) {
      // The canned text comes either way, so the log is where a dead or a late microphone shows.
      const heardMs = audibleMs(await file.arrayBuffer());
      log(`Dictation: ${heardMs > 0 ? "sound" : "silence"}`);
      if (heardMs > 0) log(`Heard for ${heardMs} ms`);
      return c.json({ text: DICTATED });
    }

    const text = MEETING.map((line, index) => (speakers === "1" ? `Участник ${(index % 2) + 1}: ${line}` : line)).join(
      "\n",
    );
    const minutes = Math.ceil(file.size / BYTES_PER_MINUTE);
    const chatId = summary === "1" ? summarise(account, file.name, text) : undefined;
    return c.json({ text, minutes, credits: minutes * CREDITS_PER_MINUTE, chatId });
  });
}
