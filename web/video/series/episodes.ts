import { countText } from "@/shared/text";
import type { Series, SeriesEpisode } from "./api";

export const MAX_SERIES_HEROES = 3;

const EPISODE_STATUS_TEXTS: Record<string, string> = {
  draft: "сценарий готов",
  queued: "в очереди",
  running: "снимается",
  cancelling: "отменяется",
  done: "готово",
  error: "не получилось",
};

export function episodeStatusText(status: string, progress?: number): string {
  const text = EPISODE_STATUS_TEXTS[status] ?? status;
  return status === "running" && progress ? `${text} ${Math.round(progress)}%` : text;
}

export const isBeingShot = ({ status }: SeriesEpisode) => status === "queued" || status === "running";

export function episodeActionText({ job, status }: SeriesEpisode): string {
  if (!job) return "Снять серию";
  return status === "draft" ? "Открыть сценарий" : "Открыть";
}

export function seriesSummary({ episodes, heroes }: Series): string {
  const shot = episodes.filter(({ status }) => status === "done").length;
  const parts = [countText(episodes.length, "серия", "серии", "серий"), `снято ${shot}`];
  if (heroes.length > 0) parts.push(heroes.map(({ name }) => name).join(", "));
  return parts.join(" · ");
}

export const seriesCover = ({ episodes, heroes }: Series) =>
  episodes.find(({ poster }) => poster)?.poster ?? heroes[0]?.img;
