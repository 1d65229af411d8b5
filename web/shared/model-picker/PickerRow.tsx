import { ModelAvatar, type ModelRecord, priceLabel } from "@/shared/catalog";
import { IconCheck } from "@/shared/icons";
import { cx } from "@/shared/ui";

interface Props {
  /** Absent in the row of the automatic choice. */
  model?: ModelRecord;
  chosen: boolean;
  checkbox?: boolean;
  onClick: () => void;
}

export function PickerRow({ model, chosen, checkbox = false, onClick }: Props) {
  const mark = chosen && <IconCheck size={checkbox ? 12 : 16} />;
  return (
    <button
      type="button"
      className={cx("list-row picker-row", chosen && "on", !model && "auto")}
      aria-pressed={chosen}
      onClick={onClick}
    >
      {checkbox && <span className="picker-box">{mark}</span>}
      <ModelAvatar model={model} size={28} />
      <span className="name-lines">
        <b>{model?.name ?? "Авто"}</b>
        <small>{model?.blurb ?? "Сам выберет лучшую модель под вопрос"}</small>
      </span>
      <span className="tag">{model ? priceLabel(model) : "экономит лимит"}</span>
      {!checkbox && mark}
    </button>
  );
}
