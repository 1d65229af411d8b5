import { useDebounced, useLoad } from "@/shared/hooks";
import { IconBot } from "@/shared/icons";
import { OfflineError } from "@/shared/service";
import { FailureState, Placeholder, StaleNotice } from "@/shared/ui";
import { type BuiltinAssistant, PROMPT_LIBRARY } from "../../prompts";
import { fetchCatalog } from "../api";
import { categoryLabel } from "../options";
import type { CatalogEntry, CatalogFilter } from "../types";
import { CatalogBar } from "./CatalogBar";
import { CatalogRow } from "./CatalogRow";

const SEARCH_DELAY_MS = 300;
const OFFLINE_TEXT = "Нет связи - каталог загрузится, когда появится интернет";

const asEntry = ({ id, name, desc, color }: BuiltinAssistant): CatalogEntry => ({
  id,
  name,
  description: desc,
  avatar: { kind: "letter", v: "", color },
});

interface CatalogProps {
  filter: CatalogFilter;
  onFilter: (filter: CatalogFilter) => void;
  onOpen: (id: string) => void;
  onChat: (id: string) => void;
}

export function Catalog({ filter, onFilter, onOpen, onChat }: CatalogProps) {
  const asked = useDebounced(filter, filter.search ? SEARCH_DELAY_MS : 0);
  const { data, error, reload } = useLoad((signal) => fetchCatalog(asked, signal), JSON.stringify(asked), {
    keepPrevious: true,
  });
  const search = filter.search.trim();
  const isNarrowed = Boolean(search || filter.category);

  function results() {
    if (!data) {
      if (!error) return <Placeholder count={4} className="as-ph" />;
      const text = error instanceof OfflineError ? OFFLINE_TEXT : undefined;
      return <FailureState error={error} text={text} icon={<IconBot />} onRetry={reload} />;
    }
    if (data.length > 0) return data.map((entry) => <CatalogRow key={entry.id} {...{ entry, onOpen, onChat }} />);
    return (
      <p className="muted">
        {isNarrowed
          ? "Ничего не нашлось - попробуйте другой запрос или категорию."
          : "Пока здесь пусто. Создайте первого ассистента и отправьте его в каталог."}
      </p>
    );
  }

  return (
    <>
      <CatalogBar filter={filter} onFilter={onFilter} />
      <h2 className="as-h">
        {search ? `Найдено по запросу «${search}»` : (categoryLabel(filter.category) ?? "Ассистенты пользователей")}
      </h2>
      {/* What a failed search leaves on show is the earlier search's. */}
      {data && <StaleNotice className="as-stale" error={error} onRetry={reload} />}
      <div className="card as-list">{results()}</div>
      {!isNarrowed && (
        <>
          <h2 className="as-h">
            От Тевло <small>готовые ассистенты команды сервиса</small>
          </h2>
          <div className="card as-list">
            {PROMPT_LIBRARY.assistants.map((builtIn) => (
              <CatalogRow
                key={builtIn.id}
                entry={asEntry(builtIn)}
                modelId={builtIn.model}
                onOpen={onChat}
                onChat={onChat}
              />
            ))}
          </div>
        </>
      )}
    </>
  );
}
