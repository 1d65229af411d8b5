import { mainHero } from "../options";
import { USUAL_SCENE_SECONDS } from "../sceneModels";
import type { DirectorOptions, DirectorScene } from "../types";

export const MAX_SCENES = 15;

export const SCENE_LIMITS = { visual: 1500, text: 60, voice: 400 };

export const CAMERA_MOVES = [
  ["", "Без движения"],
  ["static", "Штатив"],
  ["push", "Наезд"],
  ["pull", "Отъезд"],
  ["pan", "Панорама"],
  ["orbit", "Облёт"],
  ["drone", "Дрон"],
  ["handheld", "С рук"],
] as const;

const SCENE_LENGTHS = [4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9, 9.5, 10];

/** The scene's own length is always among them, or the list would show another than the one that is shot. */
export function lengthChoices(modelDurations: readonly number[], current: number): number[] {
  const longest = modelDurations.length > 0 ? Math.max(...modelDurations) : Number.POSITIVE_INFINITY;
  return including(
    SCENE_LENGTHS.filter((length) => length <= longest),
    current,
  );
}

/** The numbers and one more, ascending and without repeats. */
export const including = (numbers: readonly number[], added: number) =>
  [...new Set([...numbers, added])].sort((a, b) => a - b);

export function toggleInFrame(scene: DirectorScene, member: number): DirectorScene {
  const { who = [] } = scene;
  if (!who.includes(member)) return { ...scene, who: including(who, member), hero: true };
  const others = who.filter((place) => place !== member);
  return { ...scene, who: others, hero: others.length > 0, ...(scene.speaker === member && { speaker: null }) };
}

/** A hero who speaks is in frame. Null is the narrator. */
export function withSpeaker(scene: DirectorScene, speaker: number | null): DirectorScene {
  if (speaker === null) return { ...scene, speaker };
  return { ...scene, speaker, who: including(scene.who ?? [], speaker), hero: true };
}

export function newScene(options: DirectorOptions): DirectorScene {
  const scene = { dur: USUAL_SCENE_SECONDS, visual: "", camera: "", text: "", voice: "" };
  if (options.cast?.length) return { ...scene, hero: true, who: [0] };
  return mainHero(options) ? { ...scene, hero: true } : scene;
}
