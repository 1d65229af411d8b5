import { useEffect, useReducer, useRef, useState } from "react";
import { AUTO_MODEL } from "@/shared/catalog";
import { useEscape, useKeepInView, useOutsideClick, useTakeFocus, useWindowEvent } from "@/shared/hooks";
import { IconSearch } from "@/shared/icons";
import { Button, cx } from "@/shared/ui";
import { PickerRow } from "./PickerRow";
import { PickerTabs } from "./PickerTabs";
import { listModels, type PickerScope } from "./pickerList";
import "./picker.css";

const MAX_COMPARED = 3;

interface Props extends Partial<PickerScope> {
  value?: string;
  allowAuto?: boolean;
  anchor?: "top" | "bottom";
  /** The ids chosen at first; giving it turns the picker into a choice of models to compare. */
  multi?: readonly string[];
  /** Picking does not close the picker; the caller does. */
  onPick?: (id: string) => void;
  onMulti?: (ids: string[]) => void;
  onClose: () => void;
}

function toggled(ids: string[], id: string): string[] {
  if (ids.includes(id)) return ids.filter((other) => other !== id);
  return ids.length < MAX_COMPARED ? [...ids, id] : ids;
}

/** A popover placed against its nearest positioned ancestor. */
export function ModelPicker({
  value,
  kinds = ["text"],
  allowAuto = true,
  anchor = "top",
  multi,
  only,
  order,
  onPick,
  onMulti,
  onClose,
}: Props) {
  const [query, setQuery] = useState("");
  const [tab, setTab] = useState("popular");
  const [chosen, setChosen] = useState([...(multi ?? [])]);
  const [, redraw] = useReducer((count: number) => count + 1, 0);
  const popover = useRef<HTMLDivElement>(null);
  const search = useRef<HTMLInputElement>(null);

  useWindowEvent("catalog-updated", redraw);
  useOutsideClick(popover, onClose);
  useEscape(onClose);
  useKeepInView(popover, anchor);
  useEffect(() => search.current?.focus(), []);
  useTakeFocus(popover);

  const searching = query.trim() !== "";
  const models = listModels({ kinds, only, order }, tab, query);

  return (
    <div ref={popover} className={cx("picker", anchor)} role="dialog" aria-label="Выбор модели">
      <label className="picker-search">
        <IconSearch size={15} />
        <input
          ref={search}
          className="bare-input"
          value={query}
          placeholder="Найти модель"
          aria-label="Найти модель"
          spellCheck={false}
          onChange={(event) => setQuery(event.target.value)}
        />
      </label>
      {!searching && !only && <PickerTabs kinds={kinds} tab={tab} onTab={setTab} />}
      {/* The key makes each new list start at its top. */}
      <div key={`${tab} ${query}`} className="picker-list">
        {allowAuto && !multi && !searching && tab === "popular" && (
          <PickerRow chosen={value === AUTO_MODEL} onClick={() => onPick?.(AUTO_MODEL)} />
        )}
        {models.map((model) => (
          <PickerRow
            key={model.id}
            model={model}
            checkbox={Boolean(multi)}
            chosen={multi ? chosen.includes(model.id) : model.id === value}
            onClick={() => (multi ? setChosen(toggled(chosen, model.id)) : onPick?.(model.id))}
          />
        ))}
        {models.length === 0 && <p className="picker-empty">Ничего не нашлось</p>}
      </div>
      {multi && (
        <div className="picker-foot">
          <span>
            {chosen.length > 0
              ? `Выбрано: ${chosen.length} из ${MAX_COMPARED} - каждая спишет свой запрос`
              : "Выберите 2-3 модели - ответы встанут рядом"}
          </span>
          <Button variant="primary" size="sm" disabled={chosen.length < 2} onClick={() => onMulti?.(chosen)}>
            Сравнить
          </Button>
        </div>
      )}
    </div>
  );
}
