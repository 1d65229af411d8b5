import { Button, cx } from "@/shared/ui";
import { SaveButton, type Saver, VideoPlayer } from "../kit";
import type { SeriesEpisode } from "./api";
import { episodeActionText, episodeStatusText } from "./episodes";
import { Synopsis } from "./Synopsis";
import type { useSeriesPage } from "./useSeriesPage";

interface EpisodeRowProps {
  episode: SeriesEpisode;
  /** The first one that is not done. */
  isNext: boolean;
  page: ReturnType<typeof useSeriesPage>;
  saver: Saver;
  fileName: string;
  onOpenJob: (id: string) => void;
}

export function EpisodeRow({ episode, isNext, page, saver, fileName, onOpenJob }: EpisodeRowProps) {
  const { n, title, synopsis, cliff, job, status, progress, video, poster } = episode;
  const isBeingScripted = page.busy === `ep${n}`;

  return (
    <li className={cx("card ser-episode", status === "done" && "ser-done")}>
      {video ? <VideoPlayer src={`${video}#t=0.1`} poster={poster} /> : <span className="ser-number">{n}</span>}
      <div className="ser-episode-text">
        <div className="hstack wrap">
          <b>
            Серия {n}. {title}
          </b>
          {status && <span className={`tag ser-status st-${status}`}>{episodeStatusText(status, progress)}</span>}
        </div>
        {job ? (
          <p>{synopsis}</p>
        ) : (
          <Synopsis text={synopsis} onSave={(text) => page.edit({ episodes: [{ n, synopsis: text }] })} />
        )}
        {cliff && <p className="muted small">Финал: {cliff}</p>}
      </div>
      <div className="ser-actions">
        {video && (
          <SaveButton size="sm" saver={saver} k={`ep${n}`} url={video} name={fileName}>
            Сохранить
          </SaveButton>
        )}
        {(job || !video) && (
          <Button
            size="sm"
            variant={isNext && !video ? "primary" : undefined}
            busy={isBeingScripted}
            disabled={page.busy !== null}
            onClick={() => (job ? onOpenJob(job) : page.script(n))}
          >
            {isBeingScripted ? "Пишу сценарий серии…" : episodeActionText(episode)}
          </Button>
        )}
      </div>
    </li>
  );
}
