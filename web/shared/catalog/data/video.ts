import { priceKey } from "../prices.ts";
import type { FrameInput } from "../types.ts";
import { GROK_ACTIONS, veoActions } from "./actions.ts";
import { type Family, type MediaRow, mediaModels, skin } from "./records.ts";

/** For each resolution, the price of each duration. */
type Tariff = Record<string, number[]>;

function tariffEntries(durations: number[], tariff: Tariff, sound: string) {
  return Object.entries(tariff).flatMap(([resolution, credits]) =>
    credits.map((price, index) => [priceKey(durations[index], resolution, "", sound), price] as const),
  );
}

/** A second tariff is that of clips without sound, for a model whose sound costs extra. */
function clips(durations: number[], tariff: Tariff, silent?: Tariff) {
  const entries = silent
    ? [...tariffEntries(durations, tariff, "a"), ...tariffEntries(durations, silent, "n")]
    : tariffEntries(durations, tariff, "");
  return { durations, resolutions: Object.keys(tariff), audio: Boolean(silent), prices: Object.fromEntries(entries) };
}

function animates(...frames: FrameInput[]) {
  return { i2v: true, frames };
}

const THREE_FORMATS = ["16:9", "9:16", "1:1"];
const FIVE_FORMATS = [...THREE_FORMATS, "4:3", "3:4"];
const WITH_SOUND = "со звуком";

type VideoFamily = Family & { aspects: string[] };

const VEO = {
  vendor: "Google",
  aspects: ["16:9", "9:16"],
  resolution: WITH_SOUND,
  ...animates("first", "firstlast", "refs"),
  maxRefs: 3,
  refsNote: "по референсам - только 8 секунд",
  skin: skin("Flow", "Создать", "Опишите сцену: кто в кадре, что происходит, что слышно", "#8AB4F8", "#C58AF9"),
} satisfies Partial<MediaRow>;
const KLING: VideoFamily = {
  vendor: "Kuaishou",
  aspects: THREE_FORMATS,
  skin: skin("Kling AI", "Сгенерировать", "Опишите героя, движение и камеру", "#2BD96B", "#19B8F0"),
};
const SEEDANCE: VideoFamily = {
  vendor: "ByteDance",
  aspects: [...FIVE_FORMATS, "21:9"],
  skin: skin("Seedance", "Сгенерировать", "Опишите сцену - можно несколько планов подряд", "#3C5BFF", "#00C8D2"),
};
const GROK: VideoFamily = {
  vendor: "xAI",
  aspects: [...THREE_FORMATS, "2:3", "3:2"],
  skin: skin("Grok Imagine", "Imagine", "Представьте что угодно…", "#F5F5F5", "#9A9A9A"),
};
const HAILUO: VideoFamily = {
  vendor: "MiniMax",
  aspects: THREE_FORMATS,
  skin: skin("Hailuo", "Создать", "Опишите действие и эмоции героя", "#F0436A", "#FF9A3D"),
};
const WAN: VideoFamily = {
  vendor: "Alibaba",
  aspects: FIVE_FORMATS,
  skin: skin("Wan", "Создать", "Опишите кадр или картинку - Wan добавит звук сам", "#7B61FF", "#2FD1C5"),
};
const RUNWAY: VideoFamily = {
  vendor: "Runway",
  aspects: FIVE_FORMATS,
  skin: skin("Runway", "Сгенерировать", "Опишите кадр и движение камеры", "#6E7BFF", "#E0559E"),
};
const PIXVERSE: VideoFamily = {
  vendor: "PixVerse",
  aspects: FIVE_FORMATS,
  skin: skin("PixVerse", "Создать", "Опишите ролик и его стиль", "#9B5CFF", "#FF6B9A"),
};
const HAPPYHORSE: VideoFamily = {
  vendor: "Alibaba",
  aspects: FIVE_FORMATS,
  skin: skin("HappyHorse", "Создать", "Опишите сцену и реплики героев", "#FF8A3D", "#7B61FF"),
};

export const VIDEO_MODELS = mediaModels("video", [
  {
    ...VEO,
    id: "veo-3.1-lite",
    name: "Veo 3.1 Lite",
    blurb: "Ролики со звуком и речью по доступной цене",
    ...clips([8, 6, 4], { "720p": [60, 60, 60], "1080p": [70, 70, 70], "4K": [299, 299, 299] }),
    actions: veoActions(60),
  },
  {
    ...VEO,
    id: "veo-3.1-fast",
    name: "Veo 3.1 Fast",
    blurb: "Кинокартинка и живая речь",
    ...clips([8, 6, 4], { "720p": [120, 120, 120], "1080p": [130, 130, 130], "4K": [359, 359, 359] }),
    actions: veoActions(120),
  },
  {
    ...KLING,
    id: "kling-3",
    name: "Kling 3",
    blurb: "Реалистичное движение, до 15 секунд",
    ...animates("first", "firstlast"),
    ...clips(
      [5, 10, 15],
      { "720p": [227, 453, 679], "1080p": [301, 602, 903], "4K": [753, 1505, 2258] },
      { "720p": [151, 301, 452], "1080p": [202, 403, 604], "4K": [753, 1505, 2258] },
    ),
  },
  {
    ...SEEDANCE,
    id: "seedance-2",
    name: "Seedance 2 Fast",
    blurb: "Несколько планов в одном ролике",
    ...animates("first", "firstlast", "refs"),
    maxRefs: 9,
    audioToggle: true,
    ...clips([5, 10, 15], { "480p": [155, 310, 465], "720p": [330, 660, 990] }),
  },
  {
    ...GROK,
    id: "grok-imagine",
    name: "Grok Imagine",
    blurb: "Самые дешёвые ролики со звуком",
    resolution: WITH_SOUND,
    ...animates("first", "refs"),
    maxRefs: 7,
    modes: [
      ["normal", "Обычный", "Точно по описанию"],
      ["fun", "Креатив", "Смелее и забавнее"],
    ],
    ...clips([6, 10, 15], { "480p": [29, 48, 72], "720p": [54, 90, 135], "1080p": [96, 160, 240] }),
    actions: GROK_ACTIONS,
  },
  {
    ...HAILUO,
    id: "hailuo-h3",
    name: "Hailuo H3",
    blurb: "Выразительная мимика и физика",
    resolution: WITH_SOUND,
    ...animates("first", "firstlast"),
    ...clips([6, 10], { "768p": [144, 240], "2K": [234, 390] }),
  },
  {
    ...HAILUO,
    id: "hailuo-h3-turbo",
    name: "Hailuo H3 Turbo",
    blurb: "Быстро оживляет фото",
    resolution: WITH_SOUND,
    i2v: true,
    ...clips([6, 10], { "480p": [48, 80], "768p": [78, 130] }),
  },
  {
    ...KLING,
    id: "kling-4",
    name: "Kling 4",
    blurb: "Новое поколение Kling: герои по референсам",
    ...animates("first", "firstlast", "refs"),
    maxRefs: 7,
    negative: true,
    ...clips(
      [5, 10, 15],
      { "720p": [270, 540, 810], "1080p": [360, 720, 1080] },
      { "720p": [180, 360, 540], "1080p": [240, 480, 720] },
    ),
  },
  {
    ...KLING,
    id: "kling-4-flash",
    name: "Kling 4 Flash",
    blurb: "Kling 4 быстрее и дешевле",
    ...animates("first", "refs"),
    maxRefs: 3,
    ...clips([5, 10], { "720p": [135, 270], "1080p": [180, 360] }, { "720p": [90, 180], "1080p": [120, 240] }),
  },
  {
    ...GROK,
    id: "grok-imagine-1.5",
    name: "Grok Imagine 1.5",
    blurb: "Недорогие сцены с постоянным героем",
    resolution: WITH_SOUND,
    ...animates("first", "refs"),
    maxRefs: 7,
    ...clips([6, 10, 15], { "480p": [36, 60, 90], "720p": [66, 110, 165] }),
  },
  {
    ...SEEDANCE,
    id: "seedance-2-mini",
    name: "Seedance 2 Mini",
    blurb: "Лёгкая Seedance для черновиков",
    ...animates("first", "firstlast", "refs"),
    maxRefs: 9,
    audioToggle: true,
    ...clips([5, 10, 15], { "480p": [48, 95, 143], "720p": [103, 205, 308] }),
  },
  {
    ...SEEDANCE,
    id: "seedance-2.5",
    name: "Seedance 2.5",
    blurb: "Целая история в одном ролике",
    ...animates("first", "firstlast", "refs"),
    maxRefs: 9,
    audioToggle: true,
    seed: true,
    ...clips([5, 10, 15], { "480p": [280, 560, 840], "720p": [630, 1260, 1890] }),
  },
  {
    ...WAN,
    id: "wan-3",
    name: "Wan 3",
    blurb: "Длинные сцены со звуком",
    ...animates("first", "firstlast"),
    audioToggle: true,
    seed: true,
    negative: true,
    ...clips([5, 10, 15], { "480p": [80, 160, 240], "720p": [160, 320, 480], "1080p": [320, 640, 960] }),
  },
  {
    ...RUNWAY,
    id: "runway",
    name: "Runway",
    blurb: "Стильные кадры без звука",
    i2v: true,
    ...clips([5, 10], { "720p": [24, 60], "1080p": [60, 120] }),
  },
  {
    ...PIXVERSE,
    id: "pixverse-6",
    name: "PixVerse 6",
    blurb: "Яркие эффекты для соцсетей",
    ...animates("first", "firstlast"),
    seed: true,
    negative: true,
    ...clips(
      [5, 8, 10],
      { "720p": [96, 154, 192], "1080p": [184, 295, 368] },
      { "720p": [72, 116, 144], "1080p": [144, 231, 288] },
    ),
  },
  {
    ...SEEDANCE,
    id: "seedance-2-full",
    name: "Seedance 2",
    blurb: "Полная версия Seedance 2, до 1080p",
    ...animates("first", "firstlast", "refs"),
    maxRefs: 9,
    audioToggle: true,
    ...clips([5, 10, 15], { "480p": [190, 380, 570], "720p": [410, 820, 1230], "1080p": [1020, 2040, 3060] }),
  },
  {
    ...HAILUO,
    id: "minimax-h3",
    name: "MiniMax H3",
    blurb: "Сцены по референсам в 2K",
    resolution: WITH_SOUND,
    ...animates("first", "firstlast", "refs"),
    maxRefs: 9,
    ...clips([6, 10, 15], { "768p": [192, 320, 480], "2K": [312, 520, 780] }),
  },
  {
    ...HAPPYHORSE,
    id: "happyhorse-1.1",
    name: "HappyHorse 1.1",
    blurb: "Диалоги с точной артикуляцией",
    resolution: WITH_SOUND,
    seed: true,
    ...clips([5, 10, 15], { "720p": [225, 450, 675], "1080p": [290, 580, 870] }),
  },
  {
    ...PIXVERSE,
    id: "pixverse-6-max",
    name: "PixVerse 6 Max",
    blurb: "PixVerse с наибольшей детализацией",
    ...animates("first", "firstlast", "refs"),
    maxRefs: 7,
    seed: true,
    ...clips(
      [5, 8, 10],
      { "720p": [150, 240, 300], "1080p": [280, 448, 560] },
      { "720p": [115, 184, 230], "1080p": [220, 352, 440] },
    ),
  },
  {
    ...KLING,
    id: "kling-3-turbo",
    name: "Kling 3 Turbo",
    blurb: "Быстрые ролики по тексту",
    resolution: WITH_SOUND,
    ...clips([5, 10, 15], { "720p": [180, 360, 540], "1080p": [225, 450, 675] }),
  },
]);
