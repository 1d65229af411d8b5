import { api } from "@/shared/service";
import type { NarratorVoice } from "../voices/narrator";
import type { DirectorOptions, DirectorQuote, DirectorScript, JobReply, ScenePatch } from "./types";

/** The director's jobs, its heroes and the own voices all lie under this path. */
export const DIRECTOR_API = "/api/tools/director";

/** Sends a finished video back to work. Scenes are named by their indexes. */
export type Repair =
  | { action: "redo"; scenes: number[]; patch: Record<number, ScenePatch> }
  | { action: "revoice"; scenes?: number[]; opts?: NarratorVoice }
  | { action: "redoAll" };

type RepairToPrice = { mode: "scenes" } | { mode: "voice"; scenes: number[]; opts?: NarratorVoice };

export interface Draft {
  id: string;
  script: DirectorScript;
  opts: DirectorOptions;
}

const jobPath = (id: string) => `${DIRECTOR_API}/${encodeURIComponent(id)}`;

export const writeScript = (opts: DirectorOptions) => api<JobReply>(DIRECTOR_API, { body: { opts } });

export async function saveDraft({ id, ...content }: Draft) {
  return (await api<JobReply>(jobPath(id), { body: { action: "update", ...content } })).quote;
}

export async function quoteRepair(id: string, repair: RepairToPrice, signal: AbortSignal) {
  const body = { action: "quote", ...repair };
  return (await api<{ quote?: DirectorQuote }>(jobPath(id), { body, signal })).quote;
}
