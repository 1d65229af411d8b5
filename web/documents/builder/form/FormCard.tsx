import { Segmented } from "@/shared/ui";
import type { BuilderState } from "../state";
import type { Builder } from "../useBuilder";
import { DescriptionForm } from "./DescriptionForm";
import { FieldsForm } from "./FieldsForm";
import "./form.css";

const MODES: [BuilderState["mode"], string][] = [
  ["form", "Заполнить форму"],
  ["words", "Описать словами"],
];

export function FormCard({ builder }: { builder: Builder }) {
  const { template, state, dispatch } = builder;
  return (
    <div className="card tl-card dt-form">
      <header className="tl-head">
        <b>{template.label}</b>
        {template.ai && (
          <Segmented
            value={state.mode}
            onChange={(mode) => dispatch({ type: "set", change: { mode } })}
            items={MODES}
          />
        )}
      </header>
      {state.mode === "words" ? <DescriptionForm builder={builder} /> : <FieldsForm builder={builder} />}
    </div>
  );
}
