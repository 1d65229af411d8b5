import { Field, Input, Segmented } from "@/shared/ui";
import { SubmitRow } from "../../parts";
import { OtherSide } from "../parties/OtherSide";
import { OwnSide } from "../parties/OwnSide";
import type { Builder } from "../useBuilder";
import { DateField } from "./DateField";
import { ItemsTable } from "./ItemsTable";
import { TemplateField } from "./TemplateField";
import { TotalsBlock } from "./TotalsBlock";
import { VatSwitch } from "./VatSwitch";

const WITHOUT_CITY = ["invoice", "act", "offer"];

const WRITTEN = {
  label: "Составить документ",
  progress: "Составляю… около минуты",
  note: "Текст пишет Claude Haiku: обычно 1-2 быстрых запроса. Реквизиты, таблицу и подписи подставляем сами - без ошибок в цифрах.",
};
const ASSEMBLED = {
  label: "Собрать документ",
  progress: "Собираю…",
  note: "Счёт и акт собираются без нейросети - бесплатно.",
};

export function FieldsForm({ builder }: { builder: Builder }) {
  const { template, state, edit } = builder;
  const { form, fieldErrors } = state;
  const submit = template.ai ? WRITTEN : ASSEMBLED;
  return (
    <>
      {template.swap && (
        <Field group label="Мы в документе">
          <Segmented
            value={form.weFirst}
            onChange={(weFirst) => edit({ weFirst })}
            items={template.roles.map((role, index) => [index === 0, role] as const)}
          />
        </Field>
      )}
      <OwnSide builder={builder} />
      {template.other === "party" && <OtherSide builder={builder} />}

      <div className="dt-part">
        <div className="card-grid dt-grid">
          <Field label="Номер">
            <Input
              maxLength={40}
              placeholder="например, 12"
              value={form.number}
              onChange={(number) => edit({ number })}
            />
          </Field>
          <Field group label="Дата">
            <DateField label="Дата" value={form.date} onChange={(date) => edit({ date })} />
          </Field>
          {!WITHOUT_CITY.includes(template.id) && (
            <Field label="Город">
              <Input maxLength={80} placeholder="Москва" value={form.city} onChange={(city) => edit({ city })} />
            </Field>
          )}
        </div>
        <div className="card-grid dt-grid dt-fields">
          {template.fields.map((field) => (
            <TemplateField
              key={field.k}
              field={field}
              value={form.fields[field.k] ?? ""}
              error={fieldErrors[`f.${field.k}`]}
              onChange={(value) => edit({ fields: { ...form.fields, [field.k]: value } })}
            />
          ))}
        </div>
      </div>

      {(template.items || template.vat) && (
        <div className="dt-part">
          {template.items && (
            <ItemsTable items={form.items} error={fieldErrors.items} onChange={(items) => edit({ items })} />
          )}
          {template.vat && <VatSwitch value={form.vat} onChange={(vat) => edit({ vat })} />}
          {template.items && <TotalsBlock items={form.items} vat={form.vat} />}
        </div>
      )}

      <SubmitRow
        label={state.result ? "Составить заново" : submit.label}
        progress={builder.composing && submit.progress}
        disabled={builder.busy}
        error={state.error}
        note={submit.note}
        onSubmit={builder.compose}
      />
    </>
  );
}
