import { ModelAvatar, type ModelRecord } from "@/shared/catalog";
import { cx, Field, Segmented, TextArea } from "@/shared/ui";
import { RemarkedLabel } from "../parts";
import type { SlidesOrder } from "./api";
import { SLIDE_COUNT, SLIDE_STYLES, SLIDE_THEMES } from "./options";

const MAX_TEXT_LENGTH = 2000;

interface OrderFieldsProps {
  order: SlidesOrder;
  models: ModelRecord[];
  onChange: (change: Partial<SlidesOrder>) => void;
}

export function OrderFields({ order, models, onChange }: OrderFieldsProps) {
  const choice = (key: "theme" | "model", id: string) => ({
    className: cx("card", order[key] === id && "on"),
    "aria-pressed": order[key] === id,
    onClick: () => onChange({ [key]: id }),
  });

  return (
    <>
      <Field label="Тема">
        <TextArea
          maxLength={MAX_TEXT_LENGTH}
          placeholder="Например: запуск доставки кофе в офисы для инвесторов"
          value={order.topic}
          onChange={(topic) => onChange({ topic })}
        />
      </Field>
      <Field label={<RemarkedLabel>Что важно учесть</RemarkedLabel>}>
        <TextArea
          maxLength={MAX_TEXT_LENGTH}
          placeholder="Цифры, факты о компании, для кого выступление, что должно быть на слайдах"
          value={order.details}
          onChange={(details) => onChange({ details })}
        />
      </Field>

      <div className="sl-row">
        <Field label={`Слайдов: ${order.count}`}>
          <input
            type="range"
            {...SLIDE_COUNT}
            value={order.count}
            onChange={(event) => onChange({ count: event.target.valueAsNumber })}
          />
        </Field>
        <Field group label="Стиль">
          <Segmented value={order.style} items={SLIDE_STYLES} onChange={(style) => onChange({ style })} />
        </Field>
      </div>

      <div className="sl-row">
        <Field group label="Оформление">
          <div className="sl-themes">
            {SLIDE_THEMES.map(({ id, label, background, text, accent }) => (
              <button key={id} type="button" aria-label={label} {...choice("theme", id)}>
                <span className="sl-swatch" style={{ background, color: text }}>
                  Аа
                  <i style={{ background: accent }} />
                </span>
                {label}
              </button>
            ))}
          </div>
        </Field>
        <Field group label="Модель">
          <div className="sl-models">
            {models.map((model) => (
              <button key={model.id} type="button" {...choice("model", model.id)}>
                <ModelAvatar model={model} size={20} />
                <span className="ellipsis">{model.name}</span>
              </button>
            ))}
          </div>
        </Field>
      </div>
    </>
  );
}
