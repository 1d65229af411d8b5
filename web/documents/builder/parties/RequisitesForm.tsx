import { useRef, useState } from "react";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { ApiError } from "@/shared/service";
import { Button, useFocusFirstMarked } from "@/shared/ui";
import { failureText } from "../../failureText";
import { fieldErrorsOf, saveRequisites } from "../api";
import { validateRequisites } from "../rules/requisites";
import type { Messages, Party } from "../rules/types";
import { PartyEditor } from "./PartyEditor";

interface RequisitesFormProps {
  /** A saved set carries its id along, and so is overwritten. */
  initial: Party;
  onSaved: () => void;
  onCancel: () => void;
}

export function RequisitesForm({ initial, onSaved, onCancel }: RequisitesFormProps) {
  const [party, setParty] = useState(initial);
  const [messages, setMessages] = useState<Messages>({});
  const card = useRef<HTMLDivElement>(null);
  // Only a check sets the messages, each time anew: its first marked field may lie above, or in the folded details.
  useFocusFirstMarked(card, messages);

  /** The service keys its messages by our side ("own.inn"). A failed connection says nothing of the fields. */
  function showRefusal(error: unknown) {
    const entries = Object.entries(fieldErrorsOf(error));
    if (error instanceof ApiError)
      setMessages(Object.fromEntries(entries.map(([key, message]) => [key.replace(/^own\./, ""), message])));
    toast(failureText(error, "Не получилось сохранить"));
  }

  const [save, saving] = useAction(async () => {
    const objections = validateRequisites(party, { strict: true });
    const [first] = Object.values(objections);
    if (first) {
      setMessages(objections);
      toast(first);
      return;
    }
    await saveRequisites(party);
    toast("Реквизиты сохранены");
    onSaved();
  }, showRefusal);

  return (
    <div ref={card} className="card tl-card">
      <PartyEditor value={party} onChange={setParty} bankOpen contacts messages={messages} />
      <div className="hstack">
        <Button variant="primary" busy={saving} onClick={save}>
          {saving ? "Сохраняю…" : "Сохранить"}
        </Button>
        <Button variant="ghost" onClick={onCancel}>
          Отмена
        </Button>
      </div>
    </div>
  );
}
