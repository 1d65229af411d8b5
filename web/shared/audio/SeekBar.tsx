import { type KeyboardEvent, type PointerEvent, useState } from "react";
import { cx } from "@/shared/ui";
import { formatClock } from "./formatClock";

const KEY_STEP_SECONDS = 5;
const PRIMARY_BUTTON_HELD = 1;

interface Props {
  bars: readonly number[];
  exact: boolean;
  time: number;
  duration: number;
  onSeek: (seconds: number) => void;
  onToggle: () => void;
}

function fractionAt({ currentTarget, clientX }: PointerEvent): number {
  const { left, width } = currentTarget.getBoundingClientRect();
  return Math.min(1, Math.max(0, (clientX - left) / width));
}

/** The waveform, which doubles as the slider. */
export function SeekBar({ bars, exact, time, duration, onSeek, onToggle }: Props) {
  const [hover, setHover] = useState<number | null>(null);
  const played = duration ? time / duration : 0;

  function onPointerDown(event: PointerEvent) {
    if (event.button !== 0) return;
    event.currentTarget.setPointerCapture(event.pointerId);
    onSeek(fractionAt(event) * duration);
  }

  function onPointerMove(event: PointerEvent) {
    const fraction = fractionAt(event);
    setHover(fraction);
    if (event.buttons & PRIMARY_BUTTON_HELD) onSeek(fraction * duration);
  }

  function onKeyDown(event: KeyboardEvent) {
    if (event.key === " " || event.key === "Enter") onToggle();
    else if (event.key === "ArrowRight") onSeek(time + KEY_STEP_SECONDS);
    else if (event.key === "ArrowLeft") onSeek(time - KEY_STEP_SECONDS);
    else return;
    event.preventDefault();
  }

  return (
    <div
      className={cx("ap-wave", !exact && "estimated")}
      role="slider"
      tabIndex={0}
      aria-label="Перемотка"
      aria-valuemin={0}
      aria-valuemax={Math.round(duration)}
      aria-valuenow={Math.round(time)}
      aria-valuetext={`${formatClock(time)} из ${formatClock(duration)}`}
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerLeave={() => setHover(null)}
      onKeyDown={onKeyDown}
    >
      {bars.map((height, index) => {
        const centre = (index + 0.5) / bars.length;
        const mark = centre <= played ? "on" : hover !== null && centre <= hover ? "hv" : undefined;
        return <i key={centre} className={mark} style={{ height: `${height * 100}%` }} />;
      })}
      {hover !== null && duration > 0 && (
        <span className="ap-tip" style={{ left: `${hover * 100}%` }}>
          {formatClock(hover * duration)}
        </span>
      )}
    </div>
  );
}
