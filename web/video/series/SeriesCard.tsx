import { IconVideo } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import type { Series } from "./api";
import { seriesCover, seriesSummary } from "./episodes";

export function SeriesCard({ series, onOpen }: { series: Series; onOpen: () => void }) {
  const cover = seriesCover(series);
  return (
    <button type="button" className="card ser-card" onClick={onOpen}>
      <span className="ser-cover">{cover ? <img src={mediaUrl(cover)} alt="" /> : <IconVideo size={22} />}</span>
      <span className="ser-card-text">
        <b>{series.title}</b>
        <span className="ser-logline">{series.logline}</span>
        <small className="muted">{seriesSummary(series)}</small>
      </span>
    </button>
  );
}
