import type { KeyboardEvent } from "react";
import { useGrip } from "@/shared/hooks";
import { cx } from "@/shared/ui";
import { COLUMN_LIMITS, type Column, DEFAULT_COLUMN_WIDTH } from "./layout";

const KEY_STEPS: Record<string, number> = { ArrowLeft: -16, ArrowRight: 16 };

interface Props {
  column: Column;
  width: number;
  onResize: (width: number) => void;
}

export function Splitter({ column, width, onResize }: Props) {
  const { min, max } = COLUMN_LIMITS[column];
  const isChat = column === "chat";
  const grip = useGrip({ edge: isChat ? "right" : "left", measure: () => ({ size: width, min, max }), onResize });

  function pressKey({ key }: KeyboardEvent) {
    const step = KEY_STEPS[key];
    if (step) onResize(Math.min(max, Math.max(min, width + (isChat ? step : -step))));
  }

  return (
    // biome-ignore lint/a11y/useSemanticElements: an hr can hold no line and no grip
    <div
      className={cx("sb-split", column, grip.dragging && "on")}
      role="separator"
      tabIndex={0}
      title="Потяните, чтобы изменить ширину. Двойной клик - по умолчанию"
      aria-label={isChat ? "Ширина чата" : "Ширина панели"}
      aria-orientation="vertical"
      aria-valuenow={width}
      aria-valuemin={min}
      aria-valuemax={max}
      onPointerDown={grip.onPointerDown}
      onDoubleClick={() => onResize(DEFAULT_COLUMN_WIDTH)}
      onKeyDown={pressKey}
    >
      <i />
    </div>
  );
}
