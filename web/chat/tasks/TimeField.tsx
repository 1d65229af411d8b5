import { useState } from "react";
import { Input, isSubmitKey } from "@/shared/ui";
import { DEFAULT_TIME, parseTime } from "./schedule";

/** A plain field: the engine's own time control follows the system's language, and may ask for AM or PM. */
export function TimeField({ value, onChange }: { value: string; onChange: (time: string) => void }) {
  const [typed, setTyped] = useState<string | null>(null);

  function commit() {
    if (typed !== null) onChange(parseTime(typed) ?? value);
    setTyped(null);
  }

  return (
    <Input
      className="task-time"
      aria-label="Время (московское)"
      title="Время (московское)"
      inputMode="numeric"
      maxLength={5}
      placeholder={DEFAULT_TIME}
      value={typed ?? (value || DEFAULT_TIME)}
      onChange={setTyped}
      onBlur={commit}
      onKeyDown={(event) => isSubmitKey(event) && commit()}
    />
  );
}
