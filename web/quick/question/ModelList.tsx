import { useRef } from "react";
import { AUTO_MODEL, findModel, ModelAvatar } from "@/shared/catalog";
import { useTakeFocus } from "@/shared/hooks";
import { IconCheck } from "@/shared/icons";
import { cx, moveFocusByArrow } from "@/shared/ui";
import { modelName, offeredModels } from "./models";

export function ModelList({ chosen, onChoose }: { chosen: string; onChoose: (model: string) => void }) {
  const ids = [AUTO_MODEL, ...offeredModels().map(({ id }) => id)];
  // A model that a picture brought in need not be one of those offered.
  const stop = ids.includes(chosen) ? chosen : AUTO_MODEL;
  const list = useRef<HTMLDivElement>(null);
  useTakeFocus(list);
  return (
    <div
      ref={list}
      className="quick-models"
      role="listbox"
      aria-label="Модель"
      tabIndex={-1}
      onKeyDown={moveFocusByArrow}
    >
      {ids.map((id) => (
        <button
          key={id}
          type="button"
          role="option"
          className={cx("list-row", id === chosen && "on")}
          aria-selected={id === chosen}
          // The list is one stop of Tab, the chosen model, where it opens; the arrows move from there.
          tabIndex={id === stop ? 0 : -1}
          // biome-ignore lint/a11y/noAutofocus: the list opens on the chosen model, so the arrows start from it
          autoFocus={id === stop}
          onClick={() => onChoose(id)}
        >
          <ModelAvatar model={findModel(id)} size={26} />
          <span className="name-lines">
            <b>{modelName(id)}</b>
            <small>{findModel(id)?.blurb ?? "Сам выберет лучшую модель под вопрос"}</small>
          </span>
          {id === chosen && <IconCheck />}
        </button>
      ))}
    </div>
  );
}
