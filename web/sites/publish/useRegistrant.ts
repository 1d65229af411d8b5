import { useState } from "react";
import { REGISTRANT_FIELDS, type RegistrantKind } from "./registrant";

export type Registrant = ReturnType<typeof useRegistrant>;

const blank = (kind: RegistrantKind) => Object.fromEntries(REGISTRANT_FIELDS[kind].map(({ key }) => [key, ""]));

/** Who a domain is registered to. Each kind keeps its own fields while the user switches between them. */
export function useRegistrant() {
  const [kind, setKind] = useState<RegistrantKind>("person");
  const [typed, setTyped] = useState({ person: blank("person"), org: blank("org") });
  const [consent, setConsent] = useState(false);
  const setValue = (key: string, value: string) =>
    setTyped((now) => ({ ...now, [kind]: { ...now[kind], [key]: value } }));
  return { kind, setKind, values: typed[kind], setValue, consent, setConsent };
}
