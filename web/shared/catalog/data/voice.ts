import { type MediaRow, mediaModels, skin } from "./records.ts";
import { ELEVENLABS_VOICES, GEMINI_VOICES, GROK_VOICES, MINIMAX_VOICES } from "./voices.ts";

const STEP = 100;

function tariff(maxChars: number, creditsPer10k: number, minimum = 1) {
  const price = (characters: number) => Math.max(minimum, Math.ceil((characters * creditsPer10k) / 10_000));
  const steps = Array.from({ length: maxChars / STEP }, (_, index) => (index + 1) * STEP);
  return {
    maxChars,
    prices: { "|||": price(1000) },
    charPrices: Object.fromEntries(steps.map((characters) => [characters, price(characters)])),
  };
}

const ELEVENLABS = {
  vendor: "ElevenLabs",
  letter: "11",
  voices: ELEVENLABS_VOICES,
  stability: true,
  preview: true,
  skin: skin("ElevenLabs", "Озвучить", "Начните писать или вставьте текст для озвучки…", "#111111", "#9B9BA8"),
} satisfies Partial<MediaRow>;

const GEMINI = {
  vendor: "Google",
  voices: GEMINI_VOICES,
  styleNote: true,
  skin: skin(
    "Gemini TTS",
    "Озвучить",
    "Текст для озвучки. Несколько голосов: «Анна: …», «Пётр: …»",
    "#4285F4",
    "#C58AF9",
  ),
} satisfies Partial<MediaRow>;

export const VOICE_MODELS = mediaModels("voice", [
  {
    ...ELEVENLABS,
    id: "elevenlabs-v3",
    name: "ElevenLabs v3",
    blurb: "Самые живые голоса и интонации",
    ...tariff(5000, 280),
  },
  {
    id: "minimax-speech",
    name: "MiniMax Speech 2.8 HD",
    vendor: "MiniMax",
    blurb: "Эмоции, паузы и студийный звук",
    voices: MINIMAX_VOICES,
    speed: true,
    emotion: true,
    skin: skin(
      "MiniMax Audio",
      "Озвучить",
      "Введите текст. Паузы: <#0.5#>, эмоции: (laughs) (sighs)",
      "#F0436A",
      "#FF9A3D",
    ),
    ...tariff(5000, 400),
  },
  {
    ...GEMINI,
    id: "gemini-tts",
    name: "Gemini 3.8 Flash TTS",
    blurb: "Читает так, как вы попросите, и по ролям",
    ...tariff(8000, 48, 2),
  },
  {
    id: "grok-tts",
    name: "Grok Voice",
    vendor: "xAI",
    blurb: "Длинные тексты, смех и шёпот по тегам",
    voices: GROK_VOICES,
    skin: skin(
      "Grok Voice",
      "Озвучить",
      "Текст для озвучки. Теги: [laugh] [pause] <whisper>…</whisper>",
      "#F5F5F5",
      "#9A9A9A",
    ),
    ...tariff(15_000, 60),
  },
  {
    ...GEMINI,
    id: "gemini-tts-lite",
    name: "Gemini 3.8 Flash-Lite TTS",
    blurb: "Самая дешёвая озвучка",
    ...tariff(8000, 32, 2),
  },
  {
    ...ELEVENLABS,
    id: "elevenlabs-turbo",
    name: "ElevenLabs Turbo 2.5",
    blurb: "Быстрая озвучка для роликов",
    speed: true,
    ...tariff(5000, 120),
  },
  {
    ...ELEVENLABS,
    id: "elevenlabs-v2",
    name: "ElevenLabs Multilingual v2",
    blurb: "Ровное чтение на многих языках",
    speed: true,
    ...tariff(5000, 240),
  },
]);
