import { useCallback, useState } from "react";
import type { ModelRecord } from "@/shared/catalog";

export type FormEdit<Form> = (change: Partial<Form> | ((form: Form) => Partial<Form>)) => void;

/**
 * A tool's form, which `adapt` fits to the model at the start and whenever another is chosen. That happens while
 * rendering, so no frame shows options, or a price, that the model does not have.
 */
export function useToolForm<Form extends object>(
  model: ModelRecord,
  initial: Form,
  adapt: (form: Form, model: ModelRecord) => Form,
): [form: Form, edit: FormEdit<Form>] {
  const [form, setForm] = useState(() => adapt(initial, model));
  const [fittedTo, setFittedTo] = useState(model);
  if (fittedTo !== model) {
    setFittedTo(model);
    setForm(adapt(form, model));
  }
  const edit = useCallback<FormEdit<Form>>(
    (change) => setForm((current) => ({ ...current, ...(typeof change === "function" ? change(current) : change) })),
    [],
  );
  return [form, edit];
}

/** The value if the model offers it, and otherwise the model's default. */
export function fitOption<Value>(value: Value | undefined, offered: readonly Value[] | undefined): Value | undefined {
  return value !== undefined && offered?.includes(value) ? value : offered?.[0];
}
