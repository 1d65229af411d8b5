import { narratorOf } from "../voices/narrator";
import type { SceneModel } from "./sceneModels";
import type { DirectorOptions, MainHero, VideoFormat } from "./types";

export const defaultOptions = (models: readonly SceneModel[]): DirectorOptions => ({
  idea: "",
  duration: 30,
  format: "9:16",
  style: "",
  voiceover: true,
  music: true,
  subs: true,
  subStyle: "classic",
  subMode: "word",
  subPos: "bottom",
  caps: false,
  model: models[0]?.id,
  ...narratorOf(),
  continuity: false,
  brand: true,
});

/** What a job may leave unsaid must not be inherited from the video that was open before it. */
export const withJobOptions = (options: DirectorOptions, stored: Partial<DirectorOptions>): DirectorOptions => ({
  ...options,
  hero: null,
  cast: null,
  myHero: null,
  myVoice: null,
  lipsync: false,
  subPos: "bottom",
  ...stored,
});

export const mainHero = ({ hero }: DirectorOptions): MainHero | null => (hero?.refs?.length ? hero : null);

export const chosenModel = (options: DirectorOptions, models: readonly SceneModel[]): SceneModel | undefined =>
  models.find(({ id }) => id === options.model) ?? models[0];

/** A quality that the new model does not offer is forgotten. */
export function modelChange({ resolution }: DirectorOptions, model: SceneModel | undefined): Partial<DirectorOptions> {
  return { model: model?.id, resolution: model?.resolutions.find((offered) => offered === resolution) };
}

export function formatChange(
  options: DirectorOptions,
  format: VideoFormat,
  models: readonly SceneModel[],
): Partial<DirectorOptions> {
  const fits = (model: SceneModel | undefined) => model?.aspects.includes(format);
  return fits(chosenModel(options, models)) ? { format } : { format, ...modelChange(options, models.find(fits)) };
}

export function shownResolution({ resolution }: DirectorOptions, { resolutions }: SceneModel): string {
  return resolution ?? (resolutions.includes("720p") ? "720p" : (resolutions[0] ?? ""));
}
