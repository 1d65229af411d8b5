import { AUTO_MODEL, findModel, ModelAvatar } from "@/shared/catalog";
import { IconCheck } from "@/shared/icons";
import { cx, moveFocusByArrow } from "@/shared/ui";
import { modelName, offeredModels } from "./models";

export function ModelList({ chosen, onChoose }: { chosen: string; onChoose: (model: string) => void }) {
  const ids = [AUTO_MODEL, ...offeredModels().map(({ id }) => id)];
  return (
    <div className="quick-models" role="listbox" aria-label="Модель" onKeyDown={moveFocusByArrow}>
      {ids.map((id) => (
        <button
          key={id}
          type="button"
          role="option"
          className={cx("list-row", id === chosen && "on")}
          aria-selected={id === chosen}
          onClick={() => onChoose(id)}
        >
          <ModelAvatar model={findModel(id)} size={26} />
          <span className="quick-model-name">
            <b className="ellipsis">{modelName(id)}</b>
            <small className="ellipsis muted">{findModel(id)?.blurb ?? "Сам выберет лучшую модель под вопрос"}</small>
          </span>
          {id === chosen && <IconCheck />}
        </button>
      ))}
    </div>
  );
}
