import { useEffect, useRef, useState } from "react";
import { IconChevronLeft, IconChevronRight } from "@/shared/icons";
import { cx, IconButton } from "@/shared/ui";
import { todayIso } from "../rules/form";
import { monthPage, printDay } from "./days";

const WEEKDAYS = ["Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"];

export function Calendar({ value, onPick }: { value: string; onPick: (day: string) => void }) {
  const [offset, setOffset] = useState(0);
  const today = todayIso();
  const { title, month, days } = monthPage(value || today, offset);

  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    box.current?.scrollIntoView({ block: "nearest" });
  }, []);

  return (
    <div ref={box} className="popover dt-calendar" role="dialog" aria-label="Календарь">
      <header>
        <IconButton label="Предыдущий месяц" onClick={() => setOffset(offset - 1)}>
          <IconChevronLeft size={14} />
        </IconButton>
        <b aria-live="polite">{title}</b>
        <IconButton label="Следующий месяц" onClick={() => setOffset(offset + 1)}>
          <IconChevronRight size={14} />
        </IconButton>
      </header>
      {WEEKDAYS.map((weekday) => (
        <small key={weekday} className="muted">
          {weekday}
        </small>
      ))}
      {days.map((day) => (
        <button
          key={day}
          type="button"
          className={cx(!day.startsWith(month) && "outside")}
          aria-label={printDay(day)}
          aria-pressed={day === value}
          aria-current={day === today && "date"}
          onClick={() => onPick(day)}
        >
          {Number(day.slice(-2))}
        </button>
      ))}
    </div>
  );
}
