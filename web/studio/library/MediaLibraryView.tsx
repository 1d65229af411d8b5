import { useMemo, useState } from "react";
import { useStoredState } from "@/shared/hooks";
import { IconGallery, IconPlus, IconRefresh } from "@/shared/icons";
import {
  Button,
  cx,
  EmptyState,
  IconButton,
  LoadView,
  Placeholder,
  Segmented,
  ViewBody,
  ViewHeader,
} from "@/shared/ui";
import type { LibraryItem } from "./api";
import { Lightbox } from "./Lightbox";
import { MediaItemCard } from "./MediaItemCard";
import { LIBRARY_EMPTY_ACTIONS, LIBRARY_EMPTY_TEXTS, LIBRARY_TABS, readTab, type StudioKind } from "./tabs";
import { type ItemExits, useItemActions } from "./useItemActions";
import { useLibraryPages } from "./useLibraryPages";
import "./library.css";

/** Audio items take a whole row of the grid. */
const isFullWidth = (item: LibraryItem) => item.type === "audio";

export function MediaLibraryView({ onStudio, ...exits }: ItemExits & { onStudio: (kind: StudioKind) => void }) {
  const [tab, setTab] = useStoredState("media_tab", readTab);
  const { items, next, loading, error, refresh, loadNext, retry } = useLibraryPages(tab);
  const [viewed, setViewed] = useState<LibraryItem | null>(null);
  const actions = useItemActions(exits, setViewed);
  const invitation = LIBRARY_EMPTY_ACTIONS[tab];
  const hasRows = useMemo(() => items?.some(isFullWidth) ?? false, [items]);

  return (
    <section className="view">
      <ViewHeader title="Медиатека" sub="Всё, что вы создали и загрузили">
        <IconButton label="Обновить" disabled={loading} onClick={refresh}>
          <IconRefresh size={15} />
        </IconButton>
      </ViewHeader>
      <ViewBody>
        <p className="muted">
          Картинки, видео, музыка, озвучка и файлы из всех чатов и видеоинструментов - новые сверху.
        </p>
        <Segmented asTabs label="Что показать" items={LIBRARY_TABS} value={tab} onChange={setTab} />
        <LoadView
          loaded={{ data: items ?? undefined, error, reload: retry }}
          placeholder={<Placeholder shape="tiles" count={8} className="media-grid" />}
          isEmpty={(shown) => shown.length === 0}
          empty={
            <EmptyState icon={<IconGallery />} title="Пока пусто" text={LIBRARY_EMPTY_TEXTS[tab]}>
              {invitation && (
                <Button variant="primary" icon={<IconPlus size={14} />} onClick={() => onStudio(invitation.kind)}>
                  {invitation.label}
                </Button>
              )}
            </EmptyState>
          }
          icon={<IconGallery />}
        >
          {(shown) => (
            <>
              <div className={cx("card-grid media-grid", hasRows && "with-rows")}>
                {shown.map((item) => (
                  <MediaItemCard key={item.id} item={item} actions={actions} />
                ))}
              </div>
              {next && (
                <Button className="media-more" disabled={loading} onClick={loadNext}>
                  {loading ? "Загружаю…" : "Показать ещё"}
                </Button>
              )}
            </>
          )}
        </LoadView>
      </ViewBody>
      {viewed && <Lightbox item={viewed} actions={actions} onClose={() => setViewed(null)} />}
    </section>
  );
}
