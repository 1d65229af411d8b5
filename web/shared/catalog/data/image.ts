import { priceKey } from "../prices.ts";
import { type Family, mediaModels, skin } from "./records.ts";

const FIVE_FORMATS = ["1:1", "16:9", "9:16", "4:3", "3:4"];
const SEVEN_FORMATS = [...FIVE_FORMATS, "3:2", "2:3"];
const EIGHT_FORMATS = [...SEVEN_FORMATS, "21:9"];

function countPrices(credits: number[], quality?: string) {
  return credits.map((price, index) => [priceKey("", quality, index + 1, ""), price] as const);
}

/** The prices of one, two and more variants. */
function variants(...credits: number[]) {
  return { maxImages: credits.length, prices: Object.fromEntries(countPrices(credits)) };
}

/** The same for each quality that the model offers. */
function qualities(table: Record<string, number[]>) {
  return {
    resolutions: Object.keys(table),
    maxImages: Math.max(...Object.values(table).map((credits) => credits.length)),
    prices: Object.fromEntries(Object.entries(table).flatMap(([quality, credits]) => countPrices(credits, quality))),
  };
}

const LETTERING = "Опишите картинку - надписи по-русски тоже получатся";

const BANANA: Family = {
  vendor: "Google",
  letter: "B",
  color: "#F4B400",
  skin: skin("Nano Banana", "Создать", "Опишите картинку или что поменять на фото", "#FFC400", "#1A73E8"),
};
const GPT: Family = {
  vendor: "OpenAI",
  skin: skin("ChatGPT Images", "Создать", "Опишите изображение", "#10A37F", "#6E8BFF"),
};
const FLUX: Family = {
  vendor: "Black Forest Labs",
  skin: skin("FLUX", "Сгенерировать", "a photo of…", "#D4F36B", "#121212"),
};
const SEEDREAM: Family = {
  vendor: "ByteDance",
  skin: skin("Seedream", "Сгенерировать", "Опишите, что нарисовать: сцена, стиль, надписи", "#3C5BFF", "#00C8D2"),
};
const GROK: Family = {
  vendor: "xAI",
  skin: skin("Grok Imagine", "Imagine", "Представьте что угодно…", "#F5F5F5", "#9A9A9A"),
};
const IMAGEN: Family = {
  vendor: "Google",
  skin: skin("Imagen", "Создать", "Опишите изображение", "#4285F4", "#C58AF9"),
};
const IDEOGRAM: Family = {
  vendor: "Ideogram",
  skin: skin("Ideogram", "Сгенерировать", "Что создать? Надписи пишите в кавычках", "#7C5CFF", "#FF7AB6"),
};
const QWEN: Family = { vendor: "Alibaba", skin: skin("Qwen Image", "Создать", LETTERING, "#7B61FF", "#3FA9F5") };
const WAN: Family = {
  vendor: "Alibaba",
  skin: skin("Wan", "Создать", "Опишите кадр или картинку - Wan добавит звук сам", "#7B61FF", "#2FD1C5"),
};
const Z_IMAGE: Family = { vendor: "Alibaba", skin: skin("Z-Image", "Создать", LETTERING, "#7B61FF", "#FF8A3D") };
const PHOTO_TOOL = {
  refs: true,
  photo: "required",
  skin: skin("Фото", "Обработать", "Что сделать с фото", "#FF8A3D", "#E0559E"),
} as const;

export const IMAGE_MODELS = mediaModels("image", [
  {
    ...BANANA,
    id: "nano-banana",
    name: "Nano Banana 2.1",
    blurb: "Генерация и редактирование по фото",
    aspects: FIVE_FORMATS,
    refs: true,
    ...variants(18, 36, 54, 72),
  },
  {
    ...BANANA,
    id: "gemini-pro-image",
    name: "Nano Banana Pro",
    blurb: "Сложные сцены, инфографика и точный текст",
    aspects: FIVE_FORMATS,
    refs: true,
    resolution: "2K",
    ...variants(56, 112),
  },
  {
    ...GPT,
    id: "gpt-image",
    name: "GPT Image 2",
    blurb: "Точно следует описанию и пишет без ошибок",
    aspects: ["1:1", "3:2", "2:3", "16:9", "9:16"],
    refs: true,
    ...qualities({ "1K": [12, 24, 36, 48], "2K": [20, 40, 60, 80] }),
  },
  {
    ...FLUX,
    id: "flux-2",
    name: "FLUX.2",
    blurb: "Быстрые и недорогие картинки",
    aspects: FIVE_FORMATS,
    ...variants(5, 10, 15, 20),
  },
  {
    ...FLUX,
    id: "flux-pro",
    name: "FLUX 1.1 Pro",
    blurb: "Фотореализм и живые портреты",
    aspects: FIVE_FORMATS,
    ...variants(16, 32, 48, 64),
  },
  {
    ...SEEDREAM,
    id: "seedream-5",
    name: "Seedream 5.0 Pro",
    blurb: "Постеры и реклама с мелкими деталями",
    aspects: FIVE_FORMATS,
    ...variants(27, 54, 81, 108),
  },
  {
    ...BANANA,
    id: "nano-banana-2-lite",
    name: "Nano Banana 2 Lite",
    blurb: "Быстрые картинки и правки по фото",
    aspects: [...FIVE_FORMATS, "4:5", "21:9"],
    refs: true,
    ...variants(8, 16, 24, 32),
  },
  {
    ...GROK,
    id: "grok-imagine-image-2",
    name: "Grok Imagine Image 2",
    blurb: "Смелые идеи и мемы",
    aspects: ["1:1", "16:9", "9:16", "2:3", "3:2"],
    ...variants(8, 16, 24, 32),
  },
  {
    ...PHOTO_TOOL,
    vendor: "Recraft",
    id: "recraft-upscale",
    name: "Улучшить качество",
    blurb: "Делает фото крупнее и чётче",
    noPrompt: true,
    ...variants(1),
  },
  {
    ...PHOTO_TOOL,
    vendor: "Recraft",
    id: "remove-bg",
    name: "Убрать фон",
    letter: "Ф",
    blurb: "Оставляет предмет на прозрачном фоне",
    noPrompt: true,
    ...variants(2),
  },
  {
    ...PHOTO_TOOL,
    vendor: "Ideogram",
    id: "ideogram-edit",
    name: "Заменить фрагмент",
    blurb: "Закрасьте область и опишите замену",
    mask: "required",
    resolution: "режим",
    ...qualities({ Баланс: [14], Быстро: [7], Качество: [20] }),
  },
  {
    ...GPT,
    id: "gpt-image-2.6",
    name: "GPT Image 2.6",
    blurb: "Новая версия: быстрее и бережнее к фото",
    aspects: ["1:1", "16:9", "9:16", "4:3", "3:2", "2:3"],
    refs: true,
    ...variants(10, 20, 30, 40),
  },
  {
    ...FLUX,
    id: "flux-3",
    name: "FLUX.3 Klein",
    blurb: "Эскизы за секунды",
    aspects: SEVEN_FORMATS,
    refs: true,
    ...qualities({ "1K": [4, 7, 10, 13], "2K": [5, 10, 15, 20] }),
  },
  {
    ...IMAGEN,
    id: "imagen-4",
    name: "Imagen 4",
    blurb: "Естественный свет и фактуры",
    aspects: FIVE_FORMATS,
    negative: true,
    ...variants(16, 32, 48, 64),
  },
  {
    ...IMAGEN,
    id: "imagen-4-ultra",
    name: "Imagen 4 Ultra",
    blurb: "Самая детальная версия Imagen",
    aspects: FIVE_FORMATS,
    negative: true,
    ...variants(24, 48, 72, 96),
  },
  {
    ...IDEOGRAM,
    id: "ideogram-3",
    name: "Ideogram 3",
    blurb: "Логотипы, вывески и типографика",
    aspects: FIVE_FORMATS,
    refs: true,
    negative: true,
    ...variants(14, 28, 42, 56),
  },
  {
    ...QWEN,
    id: "qwen-image-3",
    name: "Qwen Image 3",
    blurb: "Надписи на русском прямо в картинке",
    aspects: SEVEN_FORMATS,
    refs: true,
    negative: true,
    ...qualities({ "1K": [10, 20, 29, 39], "2K": [10, 20, 29, 39] }),
  },
  {
    ...SEEDREAM,
    id: "seedream-5-flash",
    name: "Seedream 5 Flash",
    blurb: "Самая быстрая версия Seedream",
    aspects: SEVEN_FORMATS,
    refs: true,
    ...variants(7, 13, 20, 26),
  },
  {
    ...WAN,
    id: "wan-2.7-image",
    name: "Wan 2.7 Image",
    blurb: "Кадры как из фильма",
    aspects: FIVE_FORMATS,
    refs: true,
    ...variants(10, 20, 29, 39),
  },
  {
    ...IMAGEN,
    id: "imagen-4-fast",
    name: "Imagen 4 Fast",
    blurb: "Imagen для быстрых черновиков",
    aspects: FIVE_FORMATS,
    negative: true,
    ...variants(8, 16, 24, 32),
  },
  {
    ...SEEDREAM,
    id: "seedream-5-lite",
    name: "Seedream 5.0 Lite",
    blurb: "Недорогие иллюстрации в любом формате",
    aspects: EIGHT_FORMATS,
    refs: true,
    ...variants(11, 22, 33, 44),
  },
  {
    ...SEEDREAM,
    id: "seedream-4.5",
    name: "Seedream 4.5",
    blurb: "Сохраняет лица и стиль с референсов",
    aspects: EIGHT_FORMATS,
    refs: true,
    ...variants(13, 26, 39, 52),
  },
  {
    ...QWEN,
    id: "qwen-image-3-pro",
    name: "Qwen Image 3 Pro",
    blurb: "Афиши и слайды с длинным текстом",
    aspects: SEVEN_FORMATS,
    refs: true,
    negative: true,
    ...qualities({ "1K": [14, 28, 42, 56], "2K": [25, 50, 75, 100] }),
  },
  {
    ...WAN,
    id: "wan-2.7-image-pro",
    name: "Wan 2.7 Image Pro",
    blurb: "Wan с точной композицией и цветом",
    aspects: FIVE_FORMATS,
    refs: true,
    ...variants(24, 48, 72, 96),
  },
  {
    ...FLUX,
    id: "flux-2-pro",
    name: "FLUX.2 Pro",
    blurb: "Предметная съёмка по референсам",
    aspects: SEVEN_FORMATS,
    refs: true,
    ...qualities({ "1K": [10, 20, 30, 40], "2K": [14, 28, 42, 56] }),
  },
  {
    ...Z_IMAGE,
    id: "z-image",
    name: "Z-Image",
    blurb: "Самые дешёвые картинки",
    aspects: FIVE_FORMATS,
    ...variants(2, 4, 5, 7),
  },
]);
