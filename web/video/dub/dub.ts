import { findModel } from "@/shared/catalog";
import { LANGUAGE_NAMES } from "../kit";
import type { VideoJob } from "../processing";

/** Each speaker gets a voice like their own. */
export const AUTO_VOICE = "auto";

export interface DubOptions {
  lang: string;
  voiceModel: string;
  voice: string;
  /** Whether the source's sound stays, quietly, under the new voice. */
  mode: "duck" | "replace";
  /** Burns the translation's subtitles into the video. */
  burn: boolean;
}

export interface DubOutcome {
  video?: string;
  poster?: string;
  lang?: string;
  credits?: number;
  /** The voice of each speaker. */
  voices?: Record<string, string>;
}

export type DubJob = VideoJob<DubOptions, DubOutcome>;

export const languageName = (code = "") => LANGUAGE_NAMES.get(code) ?? code;

export function voicesText({ opts, result }: Pick<DubJob, "opts" | "result">): string | undefined {
  const known = findModel(opts?.voiceModel)?.media?.voices;
  const entries = Object.entries(result?.voices ?? {}).map(
    ([speaker, voice]) => `спикер ${speaker} - ${known?.find(({ id }) => id === voice)?.name ?? voice}`,
  );
  return entries.length > 0 ? `Голоса: ${entries.join(", ")}.` : undefined;
}
