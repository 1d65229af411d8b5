import { useState } from "react";
import { Input, isSubmitKey } from "@/shared/ui";
import { DEFAULT_TIME, parseTime } from "./schedule";

/**
 * A plain field: the engine's own time control follows the system's language, and may ask for AM or PM. What is no
 * time of day stays as it was typed, marked.
 */
export function TimeField({ value, onChange }: { value: string; onChange: (text: string) => void }) {
  const [isFocused, setFocused] = useState(false);
  const time = parseTime(value);
  const tidy = () => onChange(time ?? value);

  return (
    <Input
      className="task-time"
      aria-label="Время (московское)"
      aria-invalid={!isFocused && !time}
      title="Время (московское)"
      inputMode="numeric"
      maxLength={5}
      placeholder={DEFAULT_TIME}
      value={value}
      onChange={onChange}
      onFocus={() => setFocused(true)}
      onBlur={() => {
        setFocused(false);
        tidy();
      }}
      onKeyDown={(event) => isSubmitKey(event) && tidy()}
    />
  );
}
