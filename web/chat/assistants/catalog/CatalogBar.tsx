import { IconClose } from "@/shared/icons";
import { Chip, IconButton, moveFocusByArrow, SearchField, Segmented } from "@/shared/ui";
import { CATEGORIES } from "../options";
import type { CatalogFilter } from "../types";

const SORTS = [
  ["popular", "Популярные"],
  ["new", "Новые"],
  ["rating", "С высокой оценкой"],
] as const;

const CATEGORY_TABS = [[null, "Все"], ...CATEGORIES] as const;

export function CatalogBar({ filter, onFilter }: { filter: CatalogFilter; onFilter: (filter: CatalogFilter) => void }) {
  const change = (fields: Partial<CatalogFilter>) => onFilter({ ...filter, ...fields });
  return (
    <div className="vstack">
      <div className="hstack wrap">
        <div className="as-search">
          <SearchField
            placeholder="Поиск: договоры, посты, английский, Excel"
            value={filter.search}
            onChange={(search) => change({ search })}
          />
          {filter.search && (
            <IconButton label="Очистить" onClick={() => change({ search: "" })}>
              <IconClose size={14} />
            </IconButton>
          )}
        </div>
        <Segmented label="Порядок" value={filter.sort} onChange={(sort) => change({ sort })} items={SORTS} />
      </div>
      <div
        className="as-chips"
        role="tablist"
        aria-label="Категории"
        onKeyDown={(event) => moveFocusByArrow(event)?.click()}
      >
        {CATEGORY_TABS.map(([category, label]) => (
          <Chip
            key={label}
            role="tab"
            aria-selected={category === filter.category}
            className={category === filter.category ? "on" : undefined}
            onClick={() => change({ category })}
          >
            {label}
          </Chip>
        ))}
      </div>
    </div>
  );
}
