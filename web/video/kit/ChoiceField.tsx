import type { ComponentProps, ReactNode } from "react";
import { Field, Segmented } from "@/shared/ui";

type ChoiceFieldProps<Value extends string> = ComponentProps<typeof Segmented<Value>> & {
  label: string;
  hint?: ReactNode;
};

/** A `Segmented` under its label. */
export function ChoiceField<Value extends string>({ hint, ...choice }: ChoiceFieldProps<Value>) {
  return (
    <Field group label={choice.label} hint={hint}>
      <Segmented {...choice} />
    </Field>
  );
}
