import { findModel, type MediaKind, type ModelRecord, modelsOfKind } from "@/shared/catalog";
import { recall, remember } from "@/shared/hooks";
import type { Chat } from "@/shared/service";

const DEFAULT_STUDIO_MODELS: Record<MediaKind, string> = {
  image: "nano-banana-2-lite",
  video: "veo-3.1-lite",
  music: "suno",
  voice: "gemini-tts",
};

const storageKey = (kind: MediaKind) => `st_model_${kind}`;

/** A tool that edits one photo, as opposed to a generator. */
export const isPhotoModel = (model: ModelRecord) => Boolean(model.media?.photo);

export function sessionsOfKind(chats: readonly Chat[], kind: MediaKind): Chat[] {
  return chats.filter(
    (chat) => chat.kind !== "code" && chat.kind !== "site" && findModel(chat.model_id)?.kind === kind,
  );
}

/** The model of this id if it is of this kind, and the kind's first model otherwise. */
export function modelOfKind(kind: MediaKind, id: string): ModelRecord {
  const models = modelsOfKind(kind);
  const model = models.find((listed) => listed.id === id) ?? models[0];
  if (!model) throw new Error(`The catalogue has no ${kind} models`);
  return model;
}

export function startingModel(kind: MediaKind, seeded: string | undefined, session: Chat | undefined): ModelRecord {
  const stored = findModel(recall(storageKey(kind)));
  const remembered = stored?.kind === kind ? stored.id : undefined;
  return modelOfKind(kind, seeded ?? remembered ?? session?.model_id ?? DEFAULT_STUDIO_MODELS[kind]);
}

/** A photo tool is picked for one edit, so the studio does not open with it next time. */
export function rememberModel(kind: MediaKind, model: ModelRecord): void {
  if (!isPhotoModel(model)) remember(storageKey(kind), model.id);
}
