// The stand-in service runs this file, `prices.ts` and their data in Node, so their imports name whole files.
import { IMAGE_MODELS } from "./data/image.ts";
import { MUSIC_MODELS } from "./data/music.ts";
import { TEXT_MODELS } from "./data/text.ts";
import { VIDEO_MODELS } from "./data/video.ts";
import { VOICE_MODELS } from "./data/voice.ts";
import type { ModelKind, ModelRecord } from "./types.ts";

/** Stands for "let the service choose"; it has no record. */
export const AUTO_MODEL = "auto";

const models = [...TEXT_MODELS, ...IMAGE_MODELS, ...VIDEO_MODELS, ...MUSIC_MODELS, ...VOICE_MODELS];
const modelById: Record<string, ModelRecord> = Object.create(null);
for (const model of models) modelById[model.id] = model;

/** The catalogue in display order. It grows when the service brings new models. */
export const MODELS: readonly ModelRecord[] = models;
export const MODEL_BY_ID: Readonly<Record<string, ModelRecord>> = modelById;
export const BUILTIN_MODEL_IDS: ReadonlySet<string> = new Set(Object.keys(modelById));

/** The record of an id that may be missing, as a message's model is. */
export function findModel(id: string | null | undefined): ModelRecord | undefined {
  return id ? modelById[id] : undefined;
}

export function modelsOfKind(kind: ModelKind): ModelRecord[] {
  return models.filter((model) => model.kind === kind);
}

export function appendModel(model: ModelRecord): void {
  models.push(model);
  modelById[model.id] = model;
}
