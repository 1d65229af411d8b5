import { type CSSProperties, useLayoutEffect, useRef } from "react";
import { ModelAvatar, type ModelRecord } from "@/shared/catalog";
import { cx, moveFocusByArrow, Strip } from "@/shared/ui";
import type { StudioState } from "../session/useStudio";
import { formatCredits, startingPrice } from "./credits";

const REVEAL_MARGIN = 40;

/** Of each side that has more to scroll to: an arrow and its fade lie over it there. */
const UNDER_ARROW = 36;

function reveal(button: HTMLElement) {
  const strip = button.parentElement;
  if (!strip) return;
  const { scrollLeft, scrollWidth, clientWidth } = strip;
  const shownFrom = scrollLeft + (scrollLeft > 1 ? UNDER_ARROW : 0);
  const shownTo = scrollLeft + clientWidth - (scrollWidth - clientWidth - scrollLeft > 1 ? UNDER_ARROW : 0);
  const left = button.offsetLeft - strip.offsetLeft;
  const isInView = left >= shownFrom && left + button.offsetWidth <= shownTo;
  if (!isInView) strip.scrollLeft = Math.max(0, left - REVEAL_MARGIN);
}

interface ModelStripProps {
  st: StudioState;
  list: readonly ModelRecord[];
  label?: string;
}

export function ModelStrip({ st, list, label }: ModelStripProps) {
  const chosenButton = useRef<HTMLButtonElement>(null);
  const chosen = list.findIndex(({ id }) => id === st.modelId);

  useLayoutEffect(() => {
    if (chosen >= 0 && chosenButton.current) reveal(chosenButton.current);
  }, [chosen]);

  return (
    <Strip
      className="st-strip"
      role="radiogroup"
      aria-label={label ?? "Модель"}
      onKeyDown={(event) => moveFocusByArrow(event)?.click()}
    >
      {label && <span className="st-strip-l">{label}</span>}
      {list.map((model, index) => (
        // biome-ignore lint/a11y/useSemanticElements: a radio input cannot hold its own label and avatar
        <button
          key={model.id}
          ref={index === chosen ? chosenButton : undefined}
          type="button"
          role="radio"
          aria-checked={index === chosen}
          tabIndex={index === Math.max(0, chosen) ? 0 : -1}
          className={cx(index === chosen && "on")}
          style={{ "--mc": model.color } as CSSProperties}
          title={model.blurb}
          onClick={() => st.setModelId(model.id)}
        >
          <ModelAvatar model={model} size={20} />
          <b>{model.name}</b>
          <small>от {formatCredits(startingPrice(model))} кр.</small>
        </button>
      ))}
    </Strip>
  );
}
