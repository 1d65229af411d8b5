import { mediaPrice } from "../../../web/shared/catalog/prices.ts";
import { modelById } from "../../catalog.ts";
import { type Account, refuse, type Service } from "../../core/index.ts";
import { type Film, filmsOf, type Options, type Quote, type Script } from "./film.ts";

export const LINE_CREDITS = 3;
const MUSIC_CREDITS = 20;
const SCENE_SECONDS = 6;

const BEATS = [
  ["Общий план: утро, город просыпается", "drone", "Каждая история с чего-то начинается."],
  ["Средний план: герой входит и оглядывается", "push", "Сегодня всё пойдёт не так, как обычно."],
  ["Крупный план: руки, важная деталь", "static", "Иногда всё решает одна мелочь."],
  ["Камера обходит героя, свет меняется", "orbit", "И вот он, тот самый момент."],
  ["Герой уходит вдаль, закат", "pull", "Это тестовый сценарий, но финал у него счастливый."],
] as const;

/** The same few scenes for every idea. A rewrite starts from another one and quotes the note. */
export function cannedScript({ idea, duration, cast }: Options, note?: string): Script {
  const scenes = Array.from({ length: Math.round(duration / SCENE_SECONDS) }, (_, index) => {
    const [visual, camera, voice] = BEATS[(index + (note === undefined ? 0 : 1)) % BEATS.length] ?? BEATS[0];
    const who = cast?.length ? [index % cast.length] : [];
    const text = index === 0 ? (note || "Тестовый ролик").slice(0, 60) : "";
    return { dur: SCENE_SECONDS, visual, camera, text, voice, hero: who.length > 0, who, speaker: null };
  });
  return { title: idea.replaceAll("@", "").trim().slice(0, 70), scenes, music: "warm acoustic, calm, 90 bpm" };
}

export const voicedScenes = (opts: Options, { scenes }: Script) =>
  opts.voiceover ? scenes.flatMap(({ voice }, index) => (voice.trim() ? index : [])) : [];

/** Refuses what the chosen model cannot shoot. */
function quoteOf(opts: Options, script: Script): Quote {
  const model = modelById(opts.model);
  const { aspects = [], resolutions = [], durations = [] } = model?.media ?? {};
  if (!model || !aspects.includes(opts.format)) refuse(400, "Эта модель не снимает в таком формате");
  if (opts.resolution && !resolutions.includes(opts.resolution)) refuse(400, "У этой модели нет такого качества");
  const resolution = opts.resolution ?? resolutions.find((offered) => offered === "720p");

  const scenes = script.scenes.map(({ dur, who = [] }) => {
    if (who.some((place) => !opts.cast?.[place])) refuse(400, "В сцене отмечен герой, которого нет в ролике");
    const duration = durations.find((offered) => offered >= dur) ?? durations.at(-1);
    return mediaPrice(model, { duration, resolution, audio: false });
  });
  const lines = [
    { label: `Сцены: ${scenes.length}, ${model.name}`, credits: sum(scenes) },
    { label: "Озвучка", credits: voicedScenes(opts, script).length * LINE_CREDITS },
    { label: "Музыка", credits: opts.music ? MUSIC_CREDITS : 0 },
  ].filter(({ credits }) => credits > 0);
  const total = sum(script.scenes.map(({ dur }) => dur));
  return { credits: sum(lines.map(({ credits }) => credits)), total, scenes, lines };
}

export const sum = (numbers: number[]) => numbers.reduce((total, number) => total + number, 0);

export function draftFields(opts: Options, script: Script) {
  if (script.scenes.length < 1 || script.scenes.length > 15) refuse(400, "В ролике должно быть от 1 до 15 сцен");
  const quote = quoteOf(opts, script);
  return { name: script.title || "Ролик", duration: quote.total, opts, script, quote };
}

export function addFilm(service: Service, account: Account, opts: Options, script = cannedScript(opts)): Film {
  const unshot = { scenes: [], result: null, redo: null, redoMode: null };
  return filmsOf(service).addDraft(account, { tool: "director", ...draftFields(opts, script), ...unshot });
}
