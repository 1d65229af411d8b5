import type { MediaDescriptor, ModelRecord } from "@/shared/catalog";
import type { Attachment } from "@/shared/service";
import { fitOption, type Generation, optionsOf, type VideoParams } from "@/studio";

export const MAX_PROMPT_LENGTH = 2500;
const SEED_DIGITS = 9;

/** What a clip starts from besides its prompt. */
export type PictureMode = "text" | "frames" | "refs";

export interface VideoForm extends Omit<VideoParams, "frames"> {
  prompt: string;
  pictureMode: PictureMode;
  /** The first and the last frame, or the references. */
  pictures: Attachment[];
  /** The ids that the hero picker marks. */
  heroes: string[];
}

export const takesReferences = ({ media }: ModelRecord) => Boolean(media?.frames?.includes("refs"));
export const takesLastFrame = ({ media }: ModelRecord) => Boolean(media?.frames?.includes("firstlast"));
export const referenceLimit = ({ media }: ModelRecord) => media?.maxRefs ?? 1;
export const hasSoundSwitch = ({ media }: ModelRecord) => Boolean(media?.audio || media?.audioToggle);

export function offeredLengths(media: MediaDescriptor | undefined, pictureMode: PictureMode): readonly number[] {
  return pictureMode === "refs" && media?.refsNote?.includes("8 секунд") ? [8] : (media?.durations ?? []);
}

function fitPictures(
  { pictureMode, pictures }: VideoForm,
  model: ModelRecord,
): Pick<VideoForm, "pictureMode" | "pictures"> {
  if (!model.media?.i2v || pictureMode === "text") return { pictureMode: "text", pictures: [] };
  if (pictureMode === "refs" && takesReferences(model)) return { pictureMode, pictures };
  // A second reference was never meant as a last frame.
  const room = pictureMode === "frames" && takesLastFrame(model) ? 2 : 1;
  return { pictureMode: "frames", pictures: pictures.slice(0, room) };
}

/** Keeps what the model offers, and puts its defaults in place of the rest. */
export function fitToModel(form: VideoForm, model: ModelRecord): VideoForm {
  const { media } = model;
  const { pictureMode, pictures } = fitPictures(form, model);
  return {
    ...form,
    pictureMode,
    pictures,
    heroes: pictureMode === "refs" && pictures.length > 0 ? form.heroes : [],
    aspect: fitOption(form.aspect, media?.aspects),
    duration: fitOption(form.duration, offeredLengths(media, pictureMode)),
    resolution: fitOption(form.resolution, media?.resolutions),
    mode: fitOption(
      form.mode,
      media?.modes?.map(([id]) => id),
    ),
    seed: media?.seed ? form.seed : undefined,
  };
}

export function withPictures(
  form: VideoForm,
  model: ModelRecord,
  added: Attachment[],
  asLastFrame = false,
): Partial<VideoForm> {
  if (form.pictureMode === "refs") return { pictures: [...form.pictures, ...added].slice(0, referenceLimit(model)) };
  const [picture] = added;
  const [first, ...last] = form.pictures;
  if (!picture) return {};
  return { pictureMode: "frames", pictures: asLastFrame && first ? [first, picture] : [picture, ...last] };
}

/** The prompt, the options and the pictures that a generation was asked with. */
export function askedWith(generation: Generation): Partial<VideoForm> {
  const { content, attachments = [] } = generation.q;
  const { frames, ...options } = optionsOf(generation);
  const withFrames = frames === "refs" ? "refs" : "frames";
  return {
    ...options,
    prompt: content,
    pictures: attachments,
    pictureMode: attachments.length > 0 ? withFrames : "text",
  };
}

/** What must still be given before the clip can be shot. */
export function firstGap({ prompt, pictureMode, pictures }: VideoForm): string | undefined {
  if (pictureMode !== "text" && pictures.length === 0)
    return pictureMode === "refs" ? "Добавьте хотя бы один референс" : "Загрузите первый кадр";
  return prompt.trim() ? undefined : "Опишите, что происходит в кадре";
}

export const picturesToSend = ({ pictureMode, pictures }: VideoForm, model: ModelRecord) =>
  pictureMode === "refs" ? pictures.slice(0, referenceLimit(model)) : pictures;

function framesOf({ pictureMode, pictures }: VideoForm): VideoParams["frames"] {
  if (pictures.length === 0) return undefined;
  if (pictureMode === "refs") return "refs";
  return pictures.length > 1 ? "firstlast" : "first";
}

export function paramsToSend(form: VideoForm, model: ModelRecord): VideoParams {
  const { aspect, duration, resolution, mode, seed } = form;
  return {
    aspect,
    duration,
    resolution,
    mode,
    seed,
    camera: form.camera || undefined,
    frames: framesOf(form),
    negative: (model.media?.negative && form.negative?.trim()) || undefined,
    audio: hasSoundSwitch(model) ? form.audio !== false : undefined,
  };
}

export function parseSeed(typed: string): number | undefined {
  const digits = typed.replace(/\D/g, "").slice(0, SEED_DIGITS);
  return digits ? Number(digits) : undefined;
}

export const randomSeed = () => Math.floor(Math.random() * 10 ** SEED_DIGITS);
