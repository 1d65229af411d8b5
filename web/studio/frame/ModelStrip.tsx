import { type CSSProperties, useLayoutEffect, useRef } from "react";
import { ModelAvatar, type ModelRecord } from "@/shared/catalog";
import { cx, moveFocusByArrow } from "@/shared/ui";
import type { StudioState } from "../session/useStudio";
import { formatCredits, startingPrice } from "./credits";

const REVEAL_MARGIN = 40;

function reveal(strip: HTMLElement, { offsetLeft, offsetWidth }: HTMLElement) {
  const isInView = offsetLeft >= strip.scrollLeft && offsetLeft + offsetWidth <= strip.scrollLeft + strip.clientWidth;
  if (!isInView) strip.scrollLeft = Math.max(0, offsetLeft - REVEAL_MARGIN);
}

interface ModelStripProps {
  st: StudioState;
  list: readonly ModelRecord[];
  label?: string;
}

export function ModelStrip({ st, list, label }: ModelStripProps) {
  const strip = useRef<HTMLDivElement>(null);
  const chosen = list.findIndex(({ id }) => id === st.modelId);

  useLayoutEffect(() => {
    const button = strip.current?.querySelectorAll("button")[chosen];
    if (strip.current && button) reveal(strip.current, button);
  }, [chosen]);

  return (
    <div
      ref={strip}
      className="st-strip"
      role="radiogroup"
      aria-label={label ?? "Модель"}
      onKeyDown={(event) => moveFocusByArrow(event)?.click()}
      onWheel={(event) => event.currentTarget.scrollBy(event.deltaY, 0)}
    >
      {label && <span className="st-strip-l">{label}</span>}
      {list.map((model, index) => (
        // biome-ignore lint/a11y/useSemanticElements: a radio input cannot hold its own label and avatar
        <button
          key={model.id}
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
    </div>
  );
}
