import { useState } from "react";
import { type ErrorInfo, errorInfo } from "@/shared/errors";
import { useAction } from "@/shared/hooks";
import { clipText } from "@/shared/text";
import { Button, Chip, ErrorLine, Field, TextArea } from "@/shared/ui";
import { ChipsField } from "../kit";
import { createSeries, type Series, type SeriesOrder } from "./api";
import { HeroToggles } from "./HeroToggles";

const SHORTEST_IDEA = 15;
const IDEA_CHIP_LENGTH = 42;

const SERIES_STYLES = ["Кино", "3D-мультфильм", "Аниме", "Реализм", "Комикс", "Ситком"];

const SERIES_IDEAS = [
  "Кот-детектив Барсик расследует странные пропажи в кофейне, где работает его хозяйка",
  "Девушка-бариста узнаёт, что её постоянный гость - путешественник во времени",
  "Два соседа по офису соревнуются, кто первым запустит свой стартап",
];

interface SeriesNewFormProps {
  error: ErrorInfo | null;
  onError: (error: ErrorInfo | null) => void;
  onCreated: (series: Series) => void;
  onCancel?: () => void;
}

export function SeriesNewForm({ error, onError, onCreated, onCancel }: SeriesNewFormProps) {
  const [order, setOrder] = useState<SeriesOrder>({ idea: "", heroes: [], episodes: 5, duration: 45, style: "Кино" });
  const change = (fields: Partial<SeriesOrder>) => setOrder({ ...order, ...fields });

  const [create, isBusy] = useAction(
    async () => {
      onError(null);
      onCreated(await createSeries(order));
    },
    (thrown) => onError(errorInfo(thrown)),
  );

  return (
    <section className="card vt-card">
      <Field label="О чём сериал">
        <TextArea
          maxLength={1500}
          placeholder="Кто герои, что с ними происходит, какая у истории цель или тайна"
          value={order.idea}
          onChange={(idea) => change({ idea })}
        />
      </Field>
      <div className="hstack wrap">
        {SERIES_IDEAS.map((idea) => (
          <Chip key={idea} title={idea} onClick={() => change({ idea })}>
            {clipText(idea, IDEA_CHIP_LENGTH)}
          </Chip>
        ))}
      </div>
      <HeroToggles chosen={order.heroes} onChange={(heroes) => change({ heroes })} />
      <div className="vt-row">
        <ChipsField
          label="Серий в плане"
          items={[3, 5, 8]}
          value={order.episodes}
          onChange={(episodes) => change({ episodes })}
        />
        <ChipsField
          label="Длина серии"
          items={[30, 45, 60, 90]}
          labelOf={(seconds) => `${seconds} с`}
          value={order.duration}
          onChange={(duration) => change({ duration })}
        />
      </div>
      <ChipsField label="Стиль" items={SERIES_STYLES} value={order.style} onChange={(style) => change({ style })} />
      <div className="vt-actions">
        <Button variant="primary" busy={isBusy} disabled={order.idea.trim().length < SHORTEST_IDEA} onClick={create}>
          {isBusy ? "Придумываю сериал…" : "Придумать сериал"}
        </Button>
        {onCancel && (
          <Button variant="ghost" disabled={isBusy} onClick={onCancel}>
            Отмена
          </Button>
        )}
        <span className="muted small">
          1 запрос к текстовой модели. Серии снимаются по одной - цену каждой покажем до съёмки.
        </span>
      </div>
      <ErrorLine e={error} />
    </section>
  );
}
