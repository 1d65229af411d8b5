import type { Service } from "../core/index.ts";
import type { Job, Work } from "./jobs.ts";

export type Options = Record<string, unknown>;

export interface QuoteLine {
  label: string;
  credits?: number;
  requests?: number;
}

/** A job on one uploaded video. */
export interface VideoJob extends Job {
  tool: "clips" | "dub";
  opts: Options;
  quote: { credits: number; requests: number; model: string; lines: QuoteLine[] };
}

export interface Tool {
  /** The options that a new draft starts with. */
  suggested: Options;
  /** Refuses options that the tool does not have. */
  price(opts: Options, minutes: number): QuoteLine[];
  plan(service: Service, job: VideoJob): Omit<Work, "credits">;
}
