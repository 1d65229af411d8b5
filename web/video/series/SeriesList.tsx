import { useState } from "react";
import type { ErrorInfo } from "@/shared/errors";
import { useLoad } from "@/shared/hooks";
import { IconPlus, IconVideo } from "@/shared/icons";
import { Button, LoadView } from "@/shared/ui";
import { ToolIntro } from "../kit";
import { listSeries, type Series } from "./api";
import { SeriesCard } from "./SeriesCard";
import { SeriesNewForm } from "./SeriesNewForm";
import { SeriesPage } from "./SeriesPage";
import "./series.css";

export function SeriesList({ onOpenJob }: { onOpenJob: (id: string) => void }) {
  const loaded = useLoad(listSeries);
  const [open, setOpen] = useState<Series | null>(null);
  const [isCreating, setCreating] = useState(false);
  const [formError, setFormError] = useState<ErrorInfo | null>(null);

  function leave() {
    setOpen(null);
    void loaded.reload();
  }

  if (open) {
    return (
      <SeriesPage
        series={open}
        onBack={leave}
        onOpenJob={onOpenJob}
        onChange={(changed) => {
          setOpen(changed);
          loaded.update((all) => all.map((series) => (series.id === changed.id ? changed : series)));
        }}
        onDeleted={() => {
          loaded.update((all) => all.filter(({ id }) => id !== open.id));
          leave();
        }}
      />
    );
  }

  const newForm = (
    <SeriesNewForm
      error={formError}
      onError={setFormError}
      onCancel={loaded.data?.length ? () => setCreating(false) : undefined}
      onCreated={(series) => {
        setCreating(false);
        loaded.update((all) => [series, ...all]);
        setOpen(series);
      }}
    />
  );
  return (
    <>
      <ToolIntro title="Сериалы">
        Мини-сериалы для Reels и Shorts: история на много серий с одними и теми же героями. Нейросеть придумает сериал и
        план серий, «Режиссёр» снимет каждую - с крючком в начале и клиффхэнгером в конце.
      </ToolIntro>
      <LoadView loaded={loaded} icon={<IconVideo />} isEmpty={(list) => list.length === 0} empty={newForm}>
        {(list) =>
          isCreating ? (
            newForm
          ) : (
            <>
              <div>
                <Button variant="primary" icon={<IconPlus size={14} />} onClick={() => setCreating(true)}>
                  Новый сериал
                </Button>
              </div>
              <div className="card-grid ser-grid">
                {list.map((series) => (
                  <SeriesCard key={series.id} series={series} onOpen={() => setOpen(series)} />
                ))}
              </div>
            </>
          )
        }
      </LoadView>
    </>
  );
}
