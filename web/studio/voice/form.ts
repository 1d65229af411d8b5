import type { ModelRecord } from "@/shared/catalog";
import { formatCount, pluralRu } from "@/shared/text";
import type { VoiceOverOptions } from "../session/types";
import { fitOption } from "../session/useToolForm";

/** Options that the model lacks are kept, unsent, for the next model that has them. */
export interface VoiceForm extends VoiceOverOptions {
  text: string;
}

export const charLimit = ({ media }: ModelRecord) => media?.maxChars ?? 5000;

export function fitToModel(form: VoiceForm, { media }: ModelRecord): VoiceForm {
  const voiceIds = media?.voices?.map(({ id }) => id);
  return { ...form, voice: fitOption(form.voice, voiceIds) };
}

/** Why the text cannot be sent, if it cannot. */
export function firstGap({ text }: VoiceForm, model: ModelRecord): string | undefined {
  const limit = charLimit(model);
  if (text.length > limit)
    return `Слишком длинный текст: до ${formatCount(limit)} ${pluralRu(limit, "символа", "символов", "символов")}`;
  return text.trim() ? undefined : "Напишите текст для озвучки";
}

export function optionsToSend(form: VoiceForm, { media = {} }: ModelRecord): VoiceOverOptions {
  return {
    voice: form.voice,
    stability: media.stability ? form.stability : undefined,
    speed: media.speed ? form.speed : undefined,
    emotion: media.emotion && form.emotion !== "auto" ? form.emotion : undefined,
    styleNote: (media.styleNote && form.styleNote?.trim()) || undefined,
  };
}
