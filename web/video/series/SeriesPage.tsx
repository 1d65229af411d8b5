import { IconChevronLeft, IconTrash } from "@/shared/icons";
import { Button, ErrorLine } from "@/shared/ui";
import { ToolIntro, useSaveWithProgress, videoFileName } from "../kit";
import type { Series } from "./api";
import { EpisodeRow } from "./EpisodeRow";
import { SeriesHeroes } from "./SeriesHeroes";
import { type SeriesPageEvents, useSeriesPage } from "./useSeriesPage";

export function SeriesPage({ series, onBack, ...events }: SeriesPageEvents & { series: Series; onBack: () => void }) {
  const page = useSeriesPage(series, events);
  const saver = useSaveWithProgress();
  const { title, logline, tone, duration, format, style, world, episodes } = series;
  const marks = new Set([tone, `${duration} с серия`, format, style].filter(Boolean));
  const next = episodes.find(({ status }) => status !== "done");

  return (
    <>
      <div>
        <Button variant="ghost" size="sm" icon={<IconChevronLeft size={14} />} onClick={onBack}>
          Все сериалы
        </Button>
      </div>
      <ToolIntro title={title}>{logline}</ToolIntro>
      <div className="hstack wrap">
        {[...marks].map((mark) => (
          <span key={mark} className="tag">
            {mark}
          </span>
        ))}
      </div>
      {world && <p className="muted">Мир: {world}</p>}
      <SeriesHeroes series={series} onChange={(heroes) => page.edit({ heroes })} />
      <ol className="ser-episodes">
        {episodes.map((episode) => (
          <EpisodeRow
            key={episode.n}
            episode={episode}
            isNext={episode === next}
            page={page}
            saver={saver}
            fileName={`${videoFileName(`${title} - серия ${episode.n}`)}.mp4`}
            onOpenJob={events.onOpenJob}
          />
        ))}
      </ol>
      <div className="vt-actions">
        <Button busy={page.busy === "more"} disabled={page.busy !== null} onClick={page.addEpisodes}>
          {page.busy === "more" ? "Придумываю продолжение…" : "Ещё 5 серий"}
        </Button>
        <Button
          variant="danger-ghost"
          icon={<IconTrash size={14} />}
          disabled={page.busy !== null}
          onClick={page.remove}
        >
          Удалить сериал
        </Button>
        <span className="muted small">
          Серия = ролик «Режиссёра»: сценарий можно поправить, цену увидите до съёмки.
        </span>
      </div>
      <ErrorLine e={page.error} />
    </>
  );
}
