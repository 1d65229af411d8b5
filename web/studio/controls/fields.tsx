import type { ReactNode } from "react";
import { IconChevronRight } from "@/shared/icons";
import { Switch } from "@/shared/ui";
import "./controls.css";

interface StudioFieldProps {
  label: string;
  /** Stands at the right of the label: a value, a counter, a link. */
  hint?: ReactNode;
  /** The control needs a name of its own, such as an `aria-label`. */
  children: ReactNode;
}

export function StudioField({ label, hint, children }: StudioFieldProps) {
  return (
    <div className="field st-field">
      <span className="field-label">
        {label}
        {hint && <small className="st-hint">{hint}</small>}
      </span>
      {children}
    </div>
  );
}

interface StudioSwitchProps {
  on: boolean;
  onChange: (on: boolean) => void;
  children: string;
}

export function StudioSwitch({ on, onChange, children }: StudioSwitchProps) {
  return (
    // biome-ignore lint/a11y/noLabelWithoutControl: the switch is a button, which a label can hold
    <label className="st-switch">
      <Switch checked={on} onChange={onChange} label={children} />
      {children}
    </label>
  );
}

interface StudioSliderProps {
  label: string;
  /** What the two ends mean. */
  hint: readonly [low: string, high: string];
  min: number;
  max: number;
  step: number;
  value: number;
  onChange: (value: number) => void;
}

export function StudioSlider({ label, hint: [low, high], onChange, ...range }: StudioSliderProps) {
  return (
    <StudioField label={label} hint={range.value.toFixed(2).replace(".", ",")}>
      <input type="range" aria-label={label} onChange={(event) => onChange(Number(event.target.value))} {...range} />
      <div className="st-range-h">
        <span>{low}</span>
        <span>{high}</span>
      </div>
    </StudioField>
  );
}

/** Settings that start folded away. `count` tells how many of them are set. */
export function MoreSettings({ title, count, children }: { title: string; count: number; children: ReactNode }) {
  return (
    <details className="st-adv">
      <summary>
        <IconChevronRight size={13} />
        {title}
        {count > 0 && <small className="st-count">{count}</small>}
      </summary>
      <div className="vstack">{children}</div>
    </details>
  );
}
