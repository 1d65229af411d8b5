import { api } from "@/shared/service";

const PATH = "/api/tools/series";

export interface SeriesEpisode {
  /** Counted from 1. */
  n: number;
  title: string;
  synopsis: string;
  /** The closing cliffhanger. */
  cliff?: string;
  /** The id of its director job, once it has a script. The fields below are that job's. */
  job?: string;
  status?: string;
  progress?: number;
  video?: string;
  poster?: string;
}

export interface Series {
  id: string;
  title: string;
  logline: string;
  tone?: string;
  world?: string;
  /** Of one episode, in seconds. */
  duration: number;
  format: string;
  style?: string;
  heroes: { id: string; name: string; img?: string; voice?: unknown }[];
  /** Characters of the story who are not saved heroes. */
  extras?: { name: string; desc: string }[];
  episodes: SeriesEpisode[];
}

export interface SeriesOrder {
  idea: string;
  heroes: string[];
  episodes: number;
  duration: number;
  style: string;
}

export type SeriesEdit = { heroes: string[] } | { episodes: Pick<SeriesEpisode, "n" | "synopsis">[] };

const seriesPath = (id: string) => `${PATH}/${encodeURIComponent(id)}`;

async function askForSeries(...request: Parameters<typeof api>): Promise<Series> {
  const { series } = await api<{ series?: Series }>(...request);
  if (!series) throw new Error("Сервер не вернул сериал - попробуйте ещё раз");
  return series;
}

export async function listSeries(signal: AbortSignal): Promise<Series[]> {
  const { series } = await api<{ series?: Series[] }>(PATH, { signal });
  return series ?? [];
}

export const createSeries = (order: SeriesOrder) => askForSeries(PATH, { body: { ...order, format: "9:16" } });
export const readSeries = (id: string, signal: AbortSignal) => askForSeries(seriesPath(id), { signal });
export const editSeries = (id: string, body: SeriesEdit) => askForSeries(seriesPath(id), { method: "PATCH", body });
export const addEpisodes = (id: string) => askForSeries(seriesPath(id), { body: { action: "more" } });
export const deleteSeries = (id: string) => api(seriesPath(id), { method: "DELETE" });

/** Resolves with the id of the episode's director job. */
export async function scriptEpisode(id: string, n: number): Promise<string> {
  const { job } = await api<{ job?: string }>(seriesPath(id), { body: { action: "episode", n } });
  if (!job) throw new Error("Сервер не вернул сценарий - попробуйте ещё раз");
  return job;
}
