import { LEAST_WIDTH } from "./sizing";
import type { ViewportControl } from "./useViewport";

interface SliderProps {
  label: string;
  unit: string;
  min: number;
  max: number;
  step: number;
  value: number;
  onChange: (value: number) => void;
}

function Slider({ label, unit, onChange, ...range }: SliderProps) {
  return (
    <label>
      {label}
      <input type="range" aria-label={label} onChange={({ target }) => onChange(target.valueAsNumber)} {...range} />
      <output>
        {range.value}
        {unit}
      </output>
    </label>
  );
}

export function SizeSliders({ viewport: { frame, zoom, change } }: { viewport: ViewportControl }) {
  return (
    <div className="sb-sliders">
      <Slider
        label="Ширина"
        unit=""
        min={LEAST_WIDTH}
        max={1920}
        step={10}
        value={frame.width}
        onChange={(width) => change({ device: "custom", width })}
      />
      <Slider
        label="Масштаб"
        unit="%"
        min={25}
        max={100}
        step={5}
        value={Math.round(frame.scale * 100)}
        onChange={(percent) => change({ zoom: percent / 100 })}
      />
      {zoom !== "fit" && (
        <button type="button" onClick={() => change({ zoom: "fit" })}>
          Вписать
        </button>
      )}
    </div>
  );
}
