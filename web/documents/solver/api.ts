import { api } from "@/shared/service";
import type { SolveRequest, SolveRun } from "./types";

const SOLVE = "/api/tools/solve";

export const listRuns = async (signal: AbortSignal) => (await api<{ runs?: SolveRun[] }>(SOLVE, { signal })).runs ?? [];

export const openRun = async (id: SolveRun["id"]) =>
  (await api<{ run: SolveRun }>(`${SOLVE}?run=${encodeURIComponent(id)}`)).run;

export const sendToSolver = async (body: SolveRequest) => (await api<{ run: SolveRun }>(SOLVE, { body })).run;
