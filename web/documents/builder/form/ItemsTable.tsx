import { type ComponentProps, useState } from "react";
import { IconClose, IconPlus } from "@/shared/icons";
import { Button, ErrorText, IconButton, Input } from "@/shared/ui";
import { newItem } from "../rules/form";
import { computeTotals, formatRubles, parseDecimal } from "../rules/money";
import type { DocItem } from "../rules/types";
import { isTooLarge } from "../rules/words";

interface DecimalInputProps extends Omit<ComponentProps<"input">, "value" | "onChange"> {
  value: number;
  onChange: (value: number) => void;
}

/** Shows the very text that is being typed, or "0," would lose its comma. Zero gives way to a placeholder. */
function DecimalInput({ value, onChange, ...rest }: DecimalInputProps) {
  const [typed, setTyped] = useState<string>();
  const printed = value === 0 && rest.placeholder ? "" : String(value).replace(".", ",");
  function type(text: string) {
    setTyped(text);
    onChange(parseDecimal(text));
  }
  return (
    <Input
      inputMode="decimal"
      value={typed !== undefined && parseDecimal(typed) === value ? typed : printed}
      onChange={type}
      onBlur={() => setTyped(undefined)}
      {...rest}
    />
  );
}

interface ItemRowProps {
  line: DocItem & { sum: number };
  onChange: (change: Partial<DocItem>) => void;
  onRemove: () => void;
}

function ItemRow({ line, onChange, onRemove }: ItemRowProps) {
  const isAbsurd = isTooLarge(line.sum);
  return (
    <div className="dt-item">
      <Input
        aria-label="Наименование"
        placeholder="Услуга или товар"
        value={line.name}
        onChange={(name) => onChange({ name })}
      />
      <DecimalInput
        aria-label="Количество"
        aria-invalid={isAbsurd}
        value={line.qty}
        onChange={(qty) => onChange({ qty })}
      />
      <Input aria-label="Единица" value={line.unit} onChange={(unit) => onChange({ unit })} />
      <DecimalInput
        aria-label="Цена"
        aria-invalid={isAbsurd}
        placeholder="0"
        value={line.price}
        onChange={(price) => onChange({ price })}
      />
      <span className="dt-sum selectable">{isAbsurd ? "-" : formatRubles(line.sum)}</span>
      <IconButton label="Убрать строку" className="danger" onClick={onRemove}>
        <IconClose size={14} />
      </IconButton>
    </div>
  );
}

interface ItemsTableProps {
  items: DocItem[];
  error: string | undefined;
  onChange: (items: DocItem[]) => void;
}

export function ItemsTable({ items, error, onChange }: ItemsTableProps) {
  const { lines } = computeTotals(items, { mode: "none", rate: 0 });
  return (
    <div className="dt-items">
      <div className="dt-item dt-items-head field-label" aria-hidden="true">
        <span>Наименование</span>
        <span>Кол-во</span>
        <span>Ед.</span>
        <span>Цена, ₽</span>
        <span className="dt-sum">Сумма</span>
        <span />
      </div>
      {lines.map((line, index) => (
        <ItemRow
          // biome-ignore lint/suspicious/noArrayIndexKey: a line has no identity but its place
          key={index}
          line={line}
          onChange={(change) => onChange(items.map((item, at) => (at === index ? { ...item, ...change } : item)))}
          onRemove={() => onChange(items.length > 1 ? items.toSpliced(index, 1) : [newItem()])}
        />
      ))}
      <Button
        variant="ghost"
        size="sm"
        className="dt-start"
        icon={<IconPlus size={14} />}
        onClick={() => onChange([...items, newItem()])}
      >
        Добавить строку
      </Button>
      <ErrorText className="small" error={error} />
    </div>
  );
}
