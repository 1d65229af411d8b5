import { api } from "@/shared/service";
import type { NarratorVoice } from "../voices/narrator";
import type { DirectorOptions, DirectorQuote, JobReply, ScenePatch } from "./types";

/** The director's jobs, its heroes and the own voices all lie under this path. */
export const DIRECTOR_API = "/api/tools/director";

/** Sends a finished video back to work. Scenes are named by their indexes. */
export type Repair =
  | { action: "redo"; scenes: number[]; patch: Record<number, ScenePatch> }
  | { action: "revoice"; scenes?: number[]; opts?: NarratorVoice }
  | { action: "redoAll" };

type RepairToPrice = { mode: "scenes" } | { mode: "voice"; scenes: number[]; opts?: NarratorVoice };

export const writeScript = (opts: DirectorOptions) => api<JobReply>(DIRECTOR_API, { body: { opts } });

export async function quoteRepair(id: string, repair: RepairToPrice, signal: AbortSignal) {
  const body = { action: "quote", ...repair };
  return (await api<{ quote?: DirectorQuote }>(`${DIRECTOR_API}/${encodeURIComponent(id)}`, { body, signal })).quote;
}
