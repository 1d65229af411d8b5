import type { MediaDescriptor, ModelKind, ModelRecord } from "@/shared/catalog";
import { countText, formatCount, pluralRu } from "@/shared/text";

const MOST_SHOWN = 9;

/** "До 21 секунды", "До 8 секунд": the forms after "до". */
const upTo = (n: number, one: string, several: string) => `До ${formatCount(n)} ${pluralRu(n, one, several, several)}`;

/** A capability that the model lacks leaves a falsy entry. */
type Chips = (string | false | 0 | undefined)[];

const video = ({ durations, resolutions, frames, modes, ...media }: MediaDescriptor): Chips => [
  durations?.length && upTo(Math.max(...durations), "секунды", "секунд"),
  resolutions?.at(-1),
  (media.audio || media.audioToggle || media.resolution?.includes("звук")) && "Звук и речь",
  frames?.includes("firstlast") ? "Первый и последний кадр" : media.i2v && "Оживить фото",
  frames?.includes("refs") && upTo(media.maxRefs ?? 1, "референса", "референсов"),
  modes && `Режимы: ${modes.map(([, label]) => label.toLowerCase()).join(", ")}`,
];

const music = ({ versions, inputs, ...media }: MediaDescriptor): Chips => [
  versions && `Версии ${versions.map(([, label]) => label).join(", ")}`,
  inputs?.includes("cover") && "Кавер на свой трек",
  inputs?.includes("vocals") && "Вокал к минусу",
  media.advanced && "Голос, длина, исключить стили",
  media.lyrics === "required" && "Поёт ваш текст",
  media.instrumental && "Инструментал",
];

const voice = ({ voices, maxChars, ...media }: MediaDescriptor): Chips => [
  voices && countText(voices.length, "голос", "голоса", "голосов"),
  maxChars && upTo(maxChars, "символа", "символов"),
  media.emotion && "Эмоции",
  media.styleNote && "Подача голоса словами",
  media.stability && "Стабильность",
  media.speed && "Скорость",
];

const image = ({ maxImages = 1, ...media }: MediaDescriptor): Chips => [
  media.refs && !media.photo && "Фото-референсы",
  maxImages > 1 && upTo(maxImages, "варианта", "вариантов"),
  media.resolutions?.join(" / "),
  media.negative && "Негативный промпт",
  media.mask && "Замена области по маске",
];

const CHIPS_OF: Record<ModelKind, (media: MediaDescriptor) => Chips> = { video, music, voice, image, text: () => [] };

/** What the intro of an empty session says that a model can do. */
export function modelCapabilities({ kind, media }: ModelRecord): string[] {
  if (!media) return [];
  const own = CHIPS_OF[kind](media);
  const actions = media.actions?.map(({ label }) => label) ?? [];
  const chips = kind === "image" ? [...actions, ...own] : [...own, ...actions];
  return [...new Set(chips.flatMap((chip) => chip || []))].slice(0, MOST_SHOWN);
}
