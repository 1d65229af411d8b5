import { type Checked, is, type Service } from "../../core/index.ts";
import { type Job, jobsOf } from "../jobs.ts";
import { between, isSubtitlePosition, isSubtitleStyle, isVoiceOverModel } from "../options.ts";
import type { QuoteLine } from "../tool.ts";

export const DIRECTOR_PATH = "/api/tools/director";

export const NARRATOR = { voiceModel: isVoiceOverModel, voice: is.string, myVoice: is.nullable(is.string) };

export const OPTIONS = {
  idea: is.string,
  duration: between(15, 90),
  format: is.oneOf("9:16", "16:9", "1:1"),
  style: is.string,
  voiceover: is.boolean,
  music: is.boolean,
  subs: is.boolean,
  subStyle: isSubtitleStyle,
  subPos: isSubtitlePosition,
  model: is.string,
  resolution: is.optional(is.string),
  cast: is.optional(is.nullable(is.array(is.object({ id: is.string, name: is.string, refs: is.array(is.string) })))),
  ...NARRATOR,
};

export const SCENE = {
  dur: between(4, 10),
  visual: is.string,
  camera: is.string,
  text: is.string,
  voice: is.string,
  who: is.optional(is.array(is.number)),
};

export const SCRIPT = { title: is.string, scenes: is.array(is.object(SCENE)), music: is.string };

export type Options = Checked<typeof OPTIONS>;
export type Script = Checked<typeof SCRIPT>;

export interface Quote {
  credits: number;
  total: number;
  scenes: number[];
  lines: QuoteLine[];
}

export interface Film extends Job {
  tool: "director";
  opts: Options;
  script: Script;
  quote: Quote;
  scenes: { st: "wait" | "done" | "error"; url?: string; poster?: string; error?: string }[];
  result: {
    video: string;
    poster: string;
    duration: number;
    credits: number;
    noVoice: number[];
    backupVoice: number[];
    partial: number;
  } | null;
  redo: number[] | null;
  redoMode: "voice" | "scenes" | null;
}

export const filmsOf = (service: Service) => jobsOf<Film>(service, "director");
