import { openLink } from "@/shared/desktop";
import type { Source } from "@/shared/service";

const MOST_SOURCES = 8;

const sourceName = ({ title, url }: Source) => title || URL.parse(url)?.hostname.replace(/^www\./, "") || url;

export function Sources({ sources }: { sources: readonly Source[] }) {
  const numbered = sources.slice(0, MOST_SOURCES).map((source, index) => ({ ...source, number: index + 1 }));
  return (
    <div className="sources">
      {numbered.map((source) => (
        <button
          key={source.number}
          type="button"
          className="chip"
          title={source.url}
          onClick={() => openLink(source.url)}
        >
          <i>{source.number}</i>
          <span className="ellipsis">{sourceName(source)}</span>
        </button>
      ))}
    </div>
  );
}
