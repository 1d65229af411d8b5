import type { ReactNode } from "react";
import { Field } from "@/shared/ui";

interface SliderFieldProps {
  label: ReactNode;
  hint?: ReactNode;
  value: number;
  min: number;
  max: number;
  step?: number;
  onChange: (value: number) => void;
  /** The mouse button or the key that moved the slider was let go. */
  onRelease?: () => void;
}

export function SliderField({ label, hint, onChange, onRelease, ...range }: SliderFieldProps) {
  return (
    <Field label={label} hint={hint}>
      <input
        type="range"
        {...range}
        onChange={(event) => onChange(Number(event.target.value))}
        onMouseUp={onRelease}
        onKeyUp={onRelease}
      />
    </Field>
  );
}
