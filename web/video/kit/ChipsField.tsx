import { Chip, Field } from "@/shared/ui";

interface ChipsFieldProps<Value> {
  label: string;
  items: readonly Value[];
  value: Value;
  onChange: (value: Value) => void;
  labelOf?: (value: Value) => string;
}

/** One of a few values, as chips under their label. */
export function ChipsField<Value extends string | number>(props: ChipsFieldProps<Value>) {
  const { label, items, value, onChange, labelOf = String } = props;
  return (
    <Field group label={label}>
      <div className="hstack wrap">
        {items.map((item) => (
          <Chip key={item} on={item === value} onClick={() => onChange(item)}>
            {labelOf(item)}
          </Chip>
        ))}
      </div>
    </Field>
  );
}
