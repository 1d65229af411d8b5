import { mediaPrice, voicePrice } from "../../web/shared/catalog/prices.ts";
import type { ModelRecord } from "../../web/shared/catalog/types.ts";
import type { Attachment, ChatRequest } from "../chat/index.ts";
import { type Checked, checked, is, refuse } from "../core/index.ts";

const text = is.optional(is.string);
const number = is.optional(is.number);
const flag = is.optional(is.boolean);

const OPTIONS = {
  aspect: text,
  resolution: text,
  count: number,
  negative: text,
  mask: text,
  duration: number,
  audio: flag,
  version: text,
  instrumental: flag,
  lyrics: text,
  title: text,
  input: text,
  style: text,
  exclude: text,
  vocal: is.optional(is.oneOf("f", "m")),
  styleWeight: number,
  weirdness: number,
  variety: number,
  length: number,
  voice: text,
  action: is.optional(is.object({ type: is.string, msg: is.string, idx: is.number, len: number, to: text })),
};

/** One request to a media model. */
export interface Order {
  model: ModelRecord;
  prompt: string;
  attachments: Attachment[];
  options: Checked<typeof OPTIONS>;
}

export function readOrder(model: ModelRecord, { content, attachments = [], media = {} }: ChatRequest): Order {
  return { model, prompt: content, attachments, options: checked(media, OPTIONS) };
}

/** The price of a generation. One that the model cannot make is refused. */
export function priceOf({ model, prompt, attachments, options }: Order): number {
  const media = model.media ?? {};
  const offered: [keyof Order["options"], readonly unknown[] | undefined][] = [
    ["aspect", media.aspects],
    ["resolution", media.resolutions],
    ["duration", media.durations],
    ["version", media.versions?.map(([id]) => id)],
    ["input", media.inputs],
    ["voice", media.voices?.map(({ id }) => id)],
  ];
  for (const [option, values] of offered) {
    if (options[option] !== undefined && !values?.includes(options[option]))
      refuse(400, `${model.name} не поддерживает такое значение: ${option}`);
  }
  if ((options.count ?? 1) > (media.maxImages ?? 1)) refuse(400, "Слишком много вариантов");
  if ((media.photo || options.input) && attachments.length === 0) refuse(400, "Нужен исходный файл");
  if (media.mask && !options.mask?.startsWith("data:image/png;base64,")) refuse(400, "Нужна маска");
  if (prompt.length > (media.maxChars ?? Infinity)) refuse(400, "Слишком длинный текст");
  return model.kind === "voice" ? voicePrice(model, prompt.length) : mediaPrice(model, options);
}
