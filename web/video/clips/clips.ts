import { formatDuration } from "@/shared/text";
import { dotted, type SubtitlePosition, type SubtitleStyle, videoFileName } from "../kit";
import type { VideoJob } from "../processing";

export interface ClipOptions {
  count: number;
  fit: "crop" | "blur";
  subs: "word" | "phrase" | "none";
  style: SubtitleStyle;
  subPos?: SubtitlePosition;
  /** Only false turns the brand style off. */
  brand?: boolean;
  title: boolean;
  caps: boolean;
}

export interface Clip {
  /** From 0. */
  i: number;
  url: string;
  poster?: string;
  /** Seconds into the source. */
  start: number;
  end: number;
  title: string;
  hook?: string;
  description?: string;
  hashtags?: string[];
}

export interface ClipsOutcome {
  clips?: Clip[];
  credits?: number;
}

export type ClipsJob = VideoJob<ClipOptions, ClipsOutcome>;

const MAX_CLIPS = 10;
const SHORTEST_CLIP_SECONDS = 30;

export const maxClipCount = (sourceSeconds: number) =>
  Math.max(1, Math.min(MAX_CLIPS, Math.floor(sourceSeconds / SHORTEST_CLIP_SECONDS)));

export const clipPlace = ({ i, start, end }: Clip) =>
  dotted(`Клип ${i + 1}`, `${formatDuration(start)}-${formatDuration(end)}`, `${Math.round(end - start)} с`);

export const clipFileName = ({ i, title }: Clip) => `${String(i + 1).padStart(2, "0")} ${videoFileName(title)}.mp4`;

/** What goes under the clip when it is posted. */
export const clipCaption = ({ title, description = "", hashtags = [] }: Clip) =>
  [title, description, hashtags.join(" ")].join("\n\n").trim();
