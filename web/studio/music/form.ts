import type { ModelRecord } from "@/shared/catalog";
import type { Attachment } from "@/shared/service";
import { countText } from "@/shared/text";
import { optionsOf } from "../session/generations";
import type { Generation, MusicOptions } from "../session/types";
import { fitOption } from "../session/useToolForm";

export type MusicMode = "simple" | "custom" | "track";

/** A hidden field keeps its value; `optionsToSend` decides what applies. */
export interface MusicForm extends MusicOptions {
  description: string;
  mode: MusicMode;
  ownTrack?: Attachment;
}

const LEAST_LYRICS_LENGTH = 10;

export const NO_FINE_OPTIONS = {
  exclude: undefined,
  vocal: undefined,
  styleWeight: undefined,
  weirdness: undefined,
  variety: undefined,
  length: undefined,
} satisfies MusicOptions;

export function fineOptionCount(form: MusicForm): number {
  const keys = Object.keys(NO_FINE_OPTIONS) as (keyof typeof NO_FINE_OPTIONS)[];
  return keys.filter((key) => form[key] !== undefined && form[key] !== "").length;
}

/** What one generation brings. */
export const tracksText = (tracks: number) =>
  tracks > 1 ? `Придут ${countText(tracks, "вариант", "варианта", "вариантов")}` : "Придёт один трек";

export const isWide = ({ mode }: MusicForm) => mode !== "simple";

const inputOf = ({ mode, input }: MusicForm) => (mode === "track" ? input : undefined);

const trimmed = (text: string | undefined) => text?.trim() || undefined;

export const takesLyrics = (form: MusicForm) => isWide(form) && !form.instrumental && inputOf(form) !== "instrumental";

export const takesStyle = (form: MusicForm, { media }: ModelRecord) =>
  isWide(form) || media?.lyrics === "none" || Boolean(media?.advanced);

/** Adding vocals or music to an own track already says whether there is a voice. */
export const offersInstrumental = (form: MusicForm, { media }: ModelRecord) =>
  Boolean(media?.instrumental) && inputOf(form) !== "vocals" && inputOf(form) !== "instrumental";

export const lacksLyrics = ({ lyrics = "" }: MusicForm, { media }: ModelRecord) =>
  media?.lyrics === "required" && lyrics.trim().length < LEAST_LYRICS_LENGTH;

export function withMode(form: MusicForm, model: ModelRecord, mode: MusicMode): MusicForm {
  return mode === "track"
    ? { ...form, mode, input: fitOption(form.input, model.media?.inputs) }
    : { ...form, mode, input: undefined, ownTrack: undefined };
}

export function fitToModel(form: MusicForm, model: ModelRecord): MusicForm {
  const { versions, lyrics, inputs } = model.media ?? {};
  const versionIds = versions?.map(([id]) => id);
  const fitted = { ...form, version: fitOption(form.version, versionIds) };
  const plainMode = lyrics === "required" ? "custom" : "simple";
  if (form.mode === "track") return withMode(fitted, model, inputs?.length ? "track" : plainMode);
  return lyrics === "required" || lyrics === "none" ? { ...fitted, mode: plainMode } : fitted;
}

/** Loads a past generation, as far as the chosen model can take it. */
export function restoreToForm(form: MusicForm, model: ModelRecord, g: Generation): MusicForm {
  const options: MusicOptions = optionsOf(g);
  const ownTrack = options.input && g.q.attachments?.[0];
  const source: Partial<MusicForm> = ownTrack
    ? { mode: "track", ownTrack }
    : { mode: options.lyrics || options.style ? "custom" : "simple" };
  return fitToModel({ ...form, ...options, ...source, description: g.q.content }, model);
}

/** What the form still needs, if anything. */
export function firstGap(form: MusicForm, model: ModelRecord): string | undefined {
  if (inputOf(form) && !form.ownTrack) return "Загрузите свой трек";
  if (lacksLyrics(form, model))
    return `${model.name} поёт только по тексту - напишите его или нажмите «Написать текст»`;
  const hasWords = isWide(form) && (trimmed(form.lyrics) || trimmed(form.style));
  return trimmed(form.description) || inputOf(form) || hasWords ? undefined : "Опишите песню";
}

export const attachmentsToSend = (form: MusicForm) => (inputOf(form) && form.ownTrack ? [form.ownTrack] : []);

const tuning = ({ vocal, styleWeight, weirdness, variety }: MusicForm) => ({ vocal, styleWeight, weirdness, variety });

export function optionsToSend(form: MusicForm, model: ModelRecord): MusicOptions {
  const isAdvanced = model.media?.advanced;
  return {
    version: form.version,
    instrumental: offersInstrumental(form, model) ? Boolean(form.instrumental) : undefined,
    style: takesStyle(form, model) ? trimmed(form.style) : undefined,
    lyrics: takesLyrics(form) ? trimmed(form.lyrics) : undefined,
    title: isWide(form) ? trimmed(form.title) : undefined,
    input: inputOf(form),
    exclude: isAdvanced ? trimmed(form.exclude) : undefined,
    ...(isAdvanced && isWide(form) && tuning(form)),
    length: isAdvanced && form.mode === "custom" ? form.length : undefined,
  };
}

/** What goes with further work on a result, in any mode. */
export const actionOptions = (form: MusicForm): MusicOptions => ({
  style: trimmed(form.style),
  exclude: form.exclude,
  ...tuning(form),
});
