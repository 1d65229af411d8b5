import type { VoiceOption } from "../types.ts";

export const ELEVENLABS_VOICES: VoiceOption[] = [
  { id: "5l5f8iK3YPeGga21rQIX", name: "Adeline", note: "женский, разговорный" },
  { id: "Z3R5wn05IrDiVCyEkUrK", name: "Arabella", note: "женский, загадочный" },
  { id: "BZgkqPqms7Kj9ulSkVzn", name: "Eve", note: "женский, бодрый" },
  { id: "Sm1seazb4gs7RSlUVw7c", name: "Anika", note: "женский, дружелюбный" },
  { id: "2zRM7PkgwBPiau2jvVXc", name: "Monika", note: "женский, низкий" },
  { id: "EkK5I93UQWFDigLMpZcX", name: "James", note: "мужской, с хрипотцой" },
  { id: "NNl6r8mD7vthiJatiJt1", name: "Bradford", note: "мужской, выразительный" },
  { id: "1SM7GgM6IMuvQlz2BwM3", name: "Mark", note: "мужской, спокойный" },
  { id: "x70vRnQBMBu4FAYhjJbO", name: "Nathan", note: "радиоведущий" },
  { id: "qDuRKMlYmrm8trt5QyBn", name: "Taksh", note: "мужской, серьёзный" },
  { id: "TX3LPaxmHKxFdv7VOQHJ", name: "Liam", note: "блогер, энергичный" },
  { id: "DGzg6RaUqxGRTHSBjfgF", name: "Brock", note: "командирский" },
];

export const MINIMAX_VOICES: VoiceOption[] = [
  { id: "Wise_Woman", name: "Мудрая", note: "женский, спокойный", preview: true },
  { id: "Calm_Woman", name: "Спокойная", note: "женский, ровный", preview: true },
  { id: "Lively_Girl", name: "Живая", note: "молодой женский", preview: true },
  { id: "Sweet_Girl_2", name: "Нежная", note: "мягкий женский", preview: true },
  { id: "Deep_Voice_Man", name: "Бас", note: "низкий мужской", preview: true },
  { id: "Patient_Man", name: "Терпеливый", note: "мужской, тёплый", preview: true },
  { id: "Casual_Guy", name: "Свой парень", note: "разговорный мужской", preview: true },
  { id: "Elegant_Man", name: "Элегантный", note: "мужской, бархатный", preview: true },
];

export const GEMINI_VOICES: VoiceOption[] = [
  { id: "Kore", name: "Kore", note: "уверенный женский", preview: true },
  { id: "Aoede", name: "Aoede", note: "лёгкий женский", preview: true },
  { id: "Leda", name: "Leda", note: "молодой женский", preview: true },
  { id: "Zephyr", name: "Zephyr", note: "яркий женский", preview: true },
  { id: "Charon", name: "Charon", note: "информативный мужской", preview: true },
  { id: "Puck", name: "Puck", note: "бодрый мужской", preview: true },
  { id: "Fenrir", name: "Fenrir", note: "энергичный мужской", preview: true },
  { id: "Orus", name: "Orus", note: "твёрдый мужской", preview: true },
];

export const GROK_VOICES: VoiceOption[] = [
  { id: "eve", name: "Eve", note: "женский, по умолчанию" },
  { id: "ara", name: "Ara", note: "тёплый женский" },
  { id: "aurora", name: "Aurora", note: "мягкий женский" },
  { id: "luna", name: "Luna", note: "молодой женский" },
  { id: "leo", name: "Leo", note: "мужской" },
  { id: "rex", name: "Rex", note: "низкий мужской" },
  { id: "atlas", name: "Atlas", note: "дикторский мужской" },
  { id: "orion", name: "Orion", note: "спокойный мужской" },
];
