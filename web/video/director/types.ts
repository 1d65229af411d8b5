import type { Hero } from "@/studio";
import type { Job, QuoteLine } from "../jobs";
import type { SubtitlePosition, SubtitleStyle } from "../kit";
import type { NarratorVoice } from "../voices/narrator";

export type VideoFormat = "9:16" | "16:9" | "1:1";

/** A saved hero, taken into one video. */
export interface CastMember extends Pick<Hero, "id" | "name" | "refs"> {
  /** The wish for the look in this video. */
  note?: string;
  look?: string;
  voice?: Hero["voice"];
}

export type MainHero = Pick<CastMember, "refs" | "note">;

/** Always copy it whole: the service adds fields of its own, and expects them back. */
export interface DirectorOptions extends NarratorVoice {
  idea: string;
  duration: number;
  format: VideoFormat;
  style: string;
  voiceover: boolean;
  music: boolean;
  subs: boolean;
  subStyle: SubtitleStyle;
  subMode: "word";
  subPos?: SubtitlePosition;
  caps: boolean;
  model?: string;
  /** Without one the service chooses. */
  resolution?: string;
  /** The last frame of each scene becomes the first of the next. */
  continuity: boolean;
  brand: boolean;
  lipsync?: boolean;
  cast?: CastMember[] | null;
  /** Follows the first cast member. Older videos have a hero and no cast. */
  hero?: MainHero | null;
  myHero?: string | null;
}

/** Like the options, it may carry further fields of the service. */
export interface DirectorScene {
  dur: number;
  visual: string;
  camera: string;
  /** The caption on screen. */
  text: string;
  /** The spoken line. */
  voice: string;
  hero?: boolean;
  /** Cast indexes of the heroes in frame, ascending. */
  who?: number[];
  /** The cast index of who speaks the line; null for the narrator. */
  speaker?: number | null;
}

export type ScenePatch = Partial<Pick<DirectorScene, "visual" | "text" | "voice" | "hero">>;

export interface DirectorScript {
  title: string;
  scenes: DirectorScene[];
  music: string;
}

export interface DirectorQuote {
  credits: number;
  /** The video's length in seconds. */
  total?: number;
  /** Credits by scene index. */
  scenes?: number[];
  lines: QuoteLine[];
}

export interface SceneShot {
  /** "done", "error", or any state of a scene in work. */
  st: string;
  url?: string;
  poster?: string;
  error?: string;
}

export interface DirectorResult {
  video: string;
  poster?: string;
  duration?: number;
  credits?: number;
  /** Scene numbers, counted from 1. */
  noVoice?: number[];
  backupVoice?: number[];
  /** How many scenes were not shot. */
  partial?: number;
}

export interface DirectorJob extends Job {
  opts?: DirectorOptions;
  script?: DirectorScript;
  scenes?: SceneShot[];
  result?: DirectorResult | null;
  /** Indexes of the scenes that are being done again. */
  redo?: number[] | null;
  redoMode?: string | null;
  quote?: Pick<DirectorQuote, "scenes"> | null;
}

const isListOrNone = (value: unknown) => value === undefined || value === null || Array.isArray(value);

/** The cards map a film's shots, its script's scenes and its redone scenes, so each must be a list when present. */
export function isDirectorJob(job: Job): job is DirectorJob {
  const { scenes, script, redo } = job as DirectorJob;
  const scriptFits =
    script === undefined || (typeof script === "object" && script !== null && isListOrNone(script.scenes));
  return isListOrNone(scenes) && isListOrNone(redo) && scriptFits;
}

export interface JobReply {
  job?: DirectorJob;
  quote?: DirectorQuote | null;
}
