import type { Job, QuoteLine } from "../jobs";

/** The tools that work on one uploaded video. */
export type VideoTool = "clips" | "dub";

export interface JobQuote {
  credits: number;
  /** To the text model `model`. */
  requests: number;
  model?: string;
  lines: QuoteLine[];
}

export interface VideoJob<Options, Result> extends Job {
  tool: VideoTool;
  opts?: Options | null;
  quote?: JobQuote | null;
  result?: Result | null;
}

export interface ToolViewProps {
  jobId?: string;
  onScrollTop: () => void;
}

/** The error of a job that the user has cancelled. */
export const CANCELLED = "Отменено";
