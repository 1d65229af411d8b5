import { useRef, useState } from "react";
import { useEscape, useOutsideClick } from "@/shared/hooks";
import { IconChevronDown } from "@/shared/icons";
import { IconButton, Input } from "@/shared/ui";
import { Calendar } from "./Calendar";
import { printDay, readDay } from "./days";

interface DateFieldProps {
  label: string;
  /** YYYY-MM-DD, or empty. */
  value: string;
  onChange: (day: string) => void;
}

/** The engine's own date input and its calendar follow the system's language; this one is always Russian. */
export function DateField({ label, value, onChange }: DateFieldProps) {
  const day = readDay(printDay(value));
  const [typed, setTyped] = useState<string>();
  const [isFocused, setFocused] = useState(false);
  const [isOpen, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);
  const input = useRef<HTMLInputElement>(null);

  function close() {
    setOpen(false);
    input.current?.focus();
  }
  useEscape(close, isOpen);
  useOutsideClick(box, () => setOpen(false), isOpen);

  function change(next: string, text?: string) {
    setTyped(text);
    onChange(next);
  }

  // A mistyped date stays on screen, marked, so that it can be mended.
  const showsTyped = typed !== undefined && readDay(typed) === day && (isFocused || !day);
  return (
    <div ref={box} className="dt-date">
      <Input
        ref={input}
        aria-label={label}
        aria-invalid={!isFocused && !day && Boolean(typed)}
        inputMode="numeric"
        maxLength={10}
        placeholder="дд.мм.гггг"
        value={showsTyped ? typed : printDay(day)}
        onChange={(text) => change(readDay(text), text)}
        onFocus={() => setFocused(true)}
        onBlur={() => setFocused(false)}
      />
      <IconButton label="Выбрать дату" aria-expanded={isOpen} onClick={() => setOpen(!isOpen)}>
        <IconChevronDown size={14} />
      </IconButton>
      {isOpen && (
        <Calendar
          value={day}
          onPick={(picked) => {
            change(picked);
            close();
          }}
        />
      )}
    </div>
  );
}
