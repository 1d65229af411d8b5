import { SONG_ACTIONS } from "./actions.ts";
import { mediaModels, skin } from "./records.ts";

export const MUSIC_MODELS = mediaModels("music", [
  {
    id: "suno",
    name: "Suno",
    vendor: "Suno",
    blurb: "Песни с вокалом на русском, два варианта за раз",
    skin: skin("Suno", "Создать", "Песня о…", "#FF7A1A", "#F0328C"),
    lyrics: "optional",
    instrumental: true,
    versions: [
      ["V6", "v6", "Самая выразительная"],
      ["V6_WILD", "v6 Wild", "Смелее и неожиданнее"],
      ["V6_MINI", "v6 Mini", "Быстрее"],
    ],
    advanced: true,
    inputs: ["cover", "extend", "vocals", "instrumental"],
    tracks: 2,
    prices: { "|||": 24 },
    actions: SONG_ACTIONS,
  },
  {
    id: "lyria-3",
    name: "Lyria 3 Pro",
    vendor: "Google",
    blurb: "Саундтреки и фоновая музыка по описанию",
    skin: skin("Lyria", "Создать", "Жанр, настроение, инструменты и темп", "#4285F4", "#C58AF9"),
    lyrics: "none",
    instrumental: true,
    tracks: 1,
    prices: { "|||": 32 },
  },
  {
    id: "sfx",
    name: "Звуковые эффекты",
    vendor: "ElevenLabs",
    letter: "FX",
    blurb: "Шаги, дождь, удары и любые шумы",
    skin: skin("Звуки", "Создать", "Какой звук нужен: дождь по крыше, скрип двери…", "#0EA5A4", "#3E86F5"),
    lyrics: "none",
    tracks: 1,
    prices: { "|||": 5 },
  },
]);
