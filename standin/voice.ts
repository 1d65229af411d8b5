import { chatsOf } from "./chat/index.ts";
import { is, owned, readJson, refuse, type Service, streamEvents } from "./core/index.ts";
import { wav } from "./samples/index.ts";

/** A tune stands in for speech; a voice is its pitch. */
const PITCHES = { coral: 330, sage: 262, ash: 165, verse: 392 };
const ANSWER_RATE = 24_000;
const WAV_HEADER_BYTES = 44;
const HEARD_BYTES_PER_SECOND = 32_000;
const WORDS = "Это тестовый ответ: вместо голоса играет мелодия, и её можно перебить.".split(" ");
const SECONDS_A_WORD = 0.3;

const TURN = {
  audio: is.string,
  session: is.string,
  chatId: is.nullable(is.string),
  voice: is.oneOf("coral", "sage", "ash", "verse"),
};

function secondsOf(audio: string): number {
  const file = Buffer.from(audio, "base64");
  const isWav = file.length > WAV_HEADER_BYTES && file.toString("ascii", 0, 4) === "RIFF";
  if (!isWav || file.readUInt32LE(28) !== HEARD_BYTES_PER_SECOND) refuse(400, "Неверный запрос: поле audio");
  return (file.length - WAV_HEADER_BYTES) / HEARD_BYTES_PER_SECOND;
}

export function voice(service: Service): void {
  const { app, accounts, clock } = service;
  const chats = chatsOf(service);
  // The client learns its chat only from a turn that was not interrupted.
  const chatOfSession = new Map<string, string>();

  app.post("/api/voice/turn", async (c) => {
    const account = accounts.require(c);
    const turn = await readJson(c, TURN);
    const heard = `Тестовая реплика на ${Math.round(secondsOf(turn.audio))} с`;
    const knownId = turn.chatId ?? chatOfSession.get(turn.session);
    const chat = knownId
      ? owned(chats.rows.get(knownId), account)
      : chats.create(account, { title: "Голосовой разговор" });
    chatOfSession.set(turn.session, chat.id);
    const question = chats.addMessage(chat, { role: "user", content: heard });

    const seconds = WORDS.length * SECONDS_A_WORD;
    const sound = wav({ seconds, pitch: PITCHES[turn.voice], rate: ANSWER_RATE }).subarray(WAV_HEADER_BYTES);
    const pieceBytes = SECONDS_A_WORD * ANSWER_RATE * 2;

    return streamEvents(async (send, gone) => {
      send({ e: "user", t: heard });
      await clock.step("voice.start", 600);
      let content = "";
      for (const [index, word] of WORDS.entries()) {
        if (gone.aborted) break;
        content += `${word} `;
        send({ e: "text", t: `${word} ` });
        send({ e: "audio", d: sound.toString("base64", index * pieceBytes, (index + 1) * pieceBytes) });
        await clock.step(index === WORDS.length >> 1 ? "voice.midway" : "voice.word", 150);
      }
      if (content) chats.addMessage(chat, { role: "assistant", content: content.trim(), group_id: question.id });
      send({ e: "done", chatId: chat.id });
    });
  });
}
