import { IconChevronLeft, IconChevronRight } from "@/shared/icons";
import { IconButton } from "./buttons";
import "./pager.css";

interface Props {
  /** The shown one, from 1. */
  n: number;
  total: number;
  onGo: (n: number) => void;
  label: string;
  disabled?: boolean;
  fmt?: (n: number, total: number) => string;
}

export function VariantPager({ n, total, onGo, label, disabled, fmt }: Props) {
  return (
    <nav className="pager" aria-label={label}>
      <IconButton
        label="Предыдущий вариант"
        title="Предыдущий"
        disabled={disabled || n <= 1}
        onClick={() => onGo(n - 1)}
      >
        <IconChevronLeft size={14} />
      </IconButton>
      <span>{fmt ? fmt(n, total) : `${n} / ${total}`}</span>
      <IconButton
        label="Следующий вариант"
        title="Следующий"
        disabled={disabled || n >= total}
        onClick={() => onGo(n + 1)}
      >
        <IconChevronRight size={14} />
      </IconButton>
    </nav>
  );
}
