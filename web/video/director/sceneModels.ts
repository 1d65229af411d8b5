import { findModel, type MediaDescriptor, type ModelRecord, mediaPrice } from "@/shared/catalog";

const DIRECTOR_SCENE_MODELS = [
  "grok-imagine-1.5",
  "seedance-2-mini",
  "hailuo-h3-turbo",
  "veo-3.1-lite",
  "kling-3-turbo",
  "kling-4-flash",
  "wan-3",
  "seedance-2",
];

export const USUAL_SCENE_SECONDS = 6;

/** The model is given the hero's photos, or a first frame drawn from them, or cannot shoot a hero at all. */
export type HeroMode = "refs" | "keyframe" | "none";

export interface SceneModel {
  id: string;
  name: string;
  aspects: readonly string[];
  resolutions: readonly string[];
  durations: readonly number[];
  i2v: boolean;
  hero: HeroMode;
  /** The price of a usual scene, by resolution. */
  perScene: Record<string, number>;
}

export function heroMode({ frames, refsNote, maxRefs = 0, i2v }: MediaDescriptor): HeroMode {
  if (frames?.includes("refs") && !refsNote && maxRefs > 0) return "refs";
  return i2v ? "keyframe" : "none";
}

/** A model shoots only its own lengths, so a scene is cut from the shortest that covers it. */
export function shotDuration(durations: readonly number[], seconds: number): number {
  const offered = durations.length > 0 ? durations : [5];
  const covering = offered.filter((duration) => duration >= seconds - 0.01);
  return covering.length > 0 ? Math.min(...covering) : Math.max(...offered);
}

function toSceneModel(record: ModelRecord): SceneModel {
  const { id, name, media = {} } = record;
  const { aspects = [], resolutions = [], durations = [], i2v = false } = media;
  const duration = shotDuration(durations, USUAL_SCENE_SECONDS);
  const prices = (resolutions.length > 0 ? resolutions : [undefined]).map((resolution) => [
    resolution ?? "",
    mediaPrice(record, { duration, resolution, audio: false }),
  ]);
  return {
    id,
    name,
    aspects,
    resolutions,
    durations,
    i2v,
    hero: heroMode(media),
    perScene: Object.fromEntries(prices),
  };
}

/** The first is the default. */
export function listSceneModels(): SceneModel[] {
  return DIRECTOR_SCENE_MODELS.map(findModel).flatMap((model) => (model?.kind === "video" ? toSceneModel(model) : []));
}
