import type { ModelRecord } from "@/shared/catalog";
import { isPicture } from "@/shared/desktop";
import type { Attachment } from "@/shared/service";
import { optionsOf } from "../session/generations";
import { isPhotoModel } from "../session/models";
import type { Generation, ImageOptions } from "../session/types";
import { NO_MASK_TEXT } from "../session/useStudio";
import { fitOption } from "../session/useToolForm";

export const MAX_REFERENCES = 4;

export interface ImageForm extends ImageOptions {
  prompt: string;
  /** The references of a generator, or the one photo of a photo tool. */
  pictures: Attachment[];
  /** The ids that the hero picker marks. */
  heroes: string[];
}

/** A result as the input of another generation. */
export const urlAttachment = (url: string, name = "картинка.png"): Attachment => ({
  name,
  type: "image/png",
  url,
  size: 0,
});

export function pictureLimit(model: ModelRecord): number {
  if (isPhotoModel(model)) return 1;
  return model.media?.refs ? MAX_REFERENCES : 0;
}

export const takesReferences = (model: ModelRecord) => pictureLimit(model) === MAX_REFERENCES;

function fitOptions(form: ImageForm, { media }: ModelRecord): ImageForm {
  return {
    ...form,
    aspect: fitOption(form.aspect, media?.aspects),
    resolution: fitOption(form.resolution, media?.resolutions),
    count: Math.min(form.count || 1, media?.maxImages || 1),
    mask: undefined,
  };
}

export function fitToModel(form: ImageForm, model: ModelRecord): ImageForm {
  return { ...fitOptions(form, model), pictures: form.pictures.slice(0, pictureLimit(model)) };
}

/** A new photo replaces the old one and its mask; of too many references the earlier ones stay. */
export function withPictures(form: ImageForm, model: ModelRecord, added: readonly Attachment[]): ImageForm {
  if (added.length === 0) return form;
  if (isPhotoModel(model)) return { ...form, pictures: added.slice(0, 1), mask: undefined };
  return { ...form, pictures: [...form.pictures, ...added].slice(0, pictureLimit(model)) };
}

/**
 * An earlier generation, which another model may have made, back in the form of this one: with only the options and
 * as many pictures as this model takes, so that what is sent, and its price, are this model's.
 */
export function restoreToForm(form: ImageForm, model: ModelRecord, generation: Generation): ImageForm {
  const { content, attachments = [] } = generation.q;
  const restored = { ...form, ...optionsOf(generation), prompt: content, pictures: attachments.filter(isPicture) };
  return fitToModel(restored, model);
}

/** What to tell the user while the form is incomplete. */
export function firstGap({ prompt, pictures, mask }: ImageForm, { media }: ModelRecord): string | undefined {
  if (media?.photo && pictures.length === 0) return "Загрузите фото";
  if (media?.mask && !mask) return NO_MASK_TEXT;
  if (!media?.noPrompt && !prompt.trim()) return "Опишите картинку";
  return undefined;
}

export function optionsToSend({ aspect, resolution, count, negative, mask }: ImageForm): ImageOptions {
  return { aspect, resolution, count, negative: negative?.trim() || undefined, mask };
}
