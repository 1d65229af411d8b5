import { useEffect, useState } from "react";
import { IconChevronDown, IconChevronUp } from "@/shared/icons";
import { Button, cx, Field, Input, Segmented } from "@/shared/ui";
import { kindOf, PARTY_KINDS } from "../rules/party";
import { validateRequisites } from "../rules/requisites";
import type { Messages, Party, PartyField } from "../rules/types";
import { BANK_FIELDS, CONTACT_FIELDS, type EditorField, PARTY_FIELDS } from "./fields";

interface PartyEditorProps {
  value: Party;
  onChange: (party: Party) => void;
  /** The bank, its BIK and the settlement account are required. */
  bank?: boolean;
  bankOpen?: boolean;
  contacts?: boolean;
  /** From the service or a refused save. They show at once; the editor's own wait until their field is left. */
  messages: Messages;
}

export function PartyEditor({ value, onChange, bank = false, bankOpen, contacts, messages }: PartyEditorProps) {
  const [left, setLeft] = useState<ReadonlySet<PartyField>>(new Set());
  const [unfolded, setUnfolded] = useState<boolean>();
  const kind = kindOf(value);
  const local = validateRequisites(value, { bank });

  // A refusal must show its field, also where the user has folded it away.
  const isBankRefused = BANK_FIELDS.some(({ k }) => messages[k]);
  useEffect(() => {
    if (isBankRefused) setUnfolded(true);
  }, [isBankRefused]);

  const isBankOpen = unfolded ?? Boolean(bankOpen || value.rs || value.bik);
  const canFoldBank = !bank && kind !== "person";

  function edit(field: EditorField, text: string) {
    // Emptying the last number must not fold the details away under the caret.
    if (BANK_FIELDS.includes(field)) setUnfolded(true);
    onChange({ ...value, [field.k]: field.numeric ? text.replace(/[^\dA-Za-z ]/g, "") : text });
  }

  const grid = (fields: EditorField[]) => (
    <div className="card-grid dt-grid">
      {fields
        .filter(({ kinds }) => kinds?.includes(kind) ?? true)
        .map((field) => {
          const { k, label, ph, numeric, full } = field;
          const message = messages[k] ?? (value[k] && left.has(k) ? local[k] : undefined);
          return (
            <Field key={k} label={label} error={message} className={cx(full && "dt-full")}>
              <Input
                name={k}
                value={value[k] ?? ""}
                placeholder={ph}
                inputMode={numeric ? "numeric" : undefined}
                autoComplete="off"
                aria-invalid={Boolean(message)}
                onChange={(text) => edit(field, text)}
                onBlur={() => setLeft(new Set(left).add(k))}
              />
            </Field>
          );
        })}
    </div>
  );

  return (
    <div className="vstack">
      <Segmented label="Кто" value={kind} items={PARTY_KINDS} onChange={(next) => onChange({ ...value, kind: next })} />
      {grid(PARTY_FIELDS)}
      {canFoldBank && (
        <Button
          variant="ghost"
          size="sm"
          className="dt-start"
          icon={isBankOpen ? <IconChevronUp size={14} /> : <IconChevronDown size={14} />}
          aria-expanded={isBankOpen}
          onClick={() => setUnfolded(!isBankOpen)}
        >
          {isBankOpen ? "Скрыть банковские реквизиты" : "Банковские реквизиты"}
        </Button>
      )}
      {(bank || (canFoldBank && isBankOpen)) && grid(BANK_FIELDS)}
      {contacts && grid(CONTACT_FIELDS)}
    </div>
  );
}
