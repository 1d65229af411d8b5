import type { MediaKind, ModelKind, MusicInput } from "./types.ts";

export const MEDIA_KINDS: readonly MediaKind[] = ["image", "video", "music", "voice"];

export const KIND_TITLES: Readonly<Record<ModelKind, string>> = {
  text: "Тексты",
  image: "Картинки",
  video: "Видео",
  music: "Музыка",
  voice: "Озвучка",
};

export const BUCKET_LABELS: Readonly<Record<string, string>> = { fast: "быстрая", top: "топ", premium: "рассуждения" };

export const MUSIC_INPUTS: Readonly<Record<MusicInput, { label: string; hint: string }>> = {
  cover: { label: "Кавер", hint: "Перепеть ваш трек в новом стиле" },
  extend: { label: "Продолжить", hint: "Дописать продолжение вашего трека" },
  vocals: { label: "Добавить вокал", hint: "Спеть текст поверх вашего минуса" },
  instrumental: { label: "Добавить музыку", hint: "Аранжировка под ваш вокал" },
};
