import { cx, Field, Input, Select, TextArea } from "@/shared/ui";
import { RemarkedLabel } from "../../parts";
import { formatRubles, parseDecimal } from "../rules/money";
import type { FieldDefinition } from "../rules/templates";
import { amountInWordsRu, isTooLarge, TOO_LARGE } from "../rules/words";
import { DateField } from "./DateField";

interface ControlProps {
  field: FieldDefinition;
  value: string;
  onChange: (value: string) => void;
}

function Control({ field, value, onChange }: ControlProps) {
  const common = { name: field.k, value, onChange };
  switch (field.type) {
    case "textarea":
      return <TextArea {...common} maxLength={4000} placeholder={field.ph} />;
    case "select":
      return <Select {...common} items={field.opts ?? []} />;
    case "date":
      return <DateField label={field.label} value={value} onChange={onChange} />;
    case "text":
      return <Input {...common} placeholder={field.ph} />;
    case "money":
    case "number": {
      const keepNumber = (text: string) => onChange(text.replace(/[^\d.,\s]/g, ""));
      return <Input {...common} inputMode="decimal" placeholder={field.ph} onChange={keepNumber} />;
    }
  }
}

export function TemplateField({ error, ...control }: ControlProps & { error: string | undefined }) {
  const { label, type, req } = control.field;
  const amount = type === "money" ? parseDecimal(control.value) : 0;
  const isAbsurd = isTooLarge(amount);
  return (
    <Field
      label={req ? label : <RemarkedLabel>{label}</RemarkedLabel>}
      group={type === "date"}
      className={cx(type === "textarea" && "dt-full")}
      hint={amount > 0 && !isAbsurd && `${formatRubles(amount)} - ${amountInWordsRu(amount)}`}
      error={error ?? (isAbsurd ? TOO_LARGE : null)}
    >
      <Control {...control} />
    </Field>
  );
}
