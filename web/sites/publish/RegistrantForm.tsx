import { Checkbox, Field, Input, Segmented } from "@/shared/ui";
import { Note } from "../panel/parts";
import { REGISTRANT_FIELDS, REGISTRANT_KINDS } from "./registrant";
import type { Registrant } from "./useRegistrant";

export function RegistrantForm({ domain, registrant }: { domain: string; registrant: Registrant }) {
  const { kind, setKind, values, setValue, consent, setConsent } = registrant;
  return (
    <div className="sp-fields sp-reg">
      <b>Администратор домена {domain}</b>
      <Note>
        По правилам зон .ru и .рф домен регистрируется на настоящего владельца - вас или вашу организацию. Данные уходят
        регистратору и проверяются им; домен будет вашим.
      </Note>
      <Segmented value={kind} items={REGISTRANT_KINDS} onChange={setKind} />
      {REGISTRANT_FIELDS[kind].map(({ key, label, placeholder, hint }) => (
        <Field key={key} label={label} hint={hint}>
          <Input
            placeholder={placeholder}
            autoComplete="off"
            value={values[key] ?? ""}
            onChange={(value) => setValue(key, value)}
          />
        </Field>
      ))}
      <Checkbox className="sp-consent" checked={consent} onChange={setConsent}>
        Согласен на передачу указанных персональных данных регистратору доменов для регистрации домена на моё имя (или
        на мою организацию). После регистрации сервис эти данные не хранит.
      </Checkbox>
    </div>
  );
}
