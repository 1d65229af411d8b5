import { useState } from "react";
import { confirmDialog } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { IconFolder, IconPencil, IconPlus } from "@/shared/icons";
import { Button } from "@/shared/ui";
import { dotted } from "../../dotted";
import { deleteRequisites } from "../api";
import { kindOf, newParty, PARTY_KINDS, partyTitle } from "../rules/party";
import type { Party, SavedParty } from "../rules/types";
import { StoredRow } from "../StoredRow";
import { RequisitesForm } from "./RequisitesForm";

const KIND_LABELS = new Map(PARTY_KINDS);

export function MyRequisites({ sets, reload }: { sets: SavedParty[]; reload: () => void }) {
  const [edited, setEdited] = useState<Party>();
  const showList = () => setEdited(undefined);

  async function remove(id: string) {
    if (!(await confirmDialog("Удалить эти реквизиты?", { danger: true, ok: "Удалить" }))) return;
    await deleteRequisites(id).catch(toast);
    reload();
  }

  function onSaved() {
    showList();
    reload();
  }

  return (
    <>
      <p className="muted">
        Реквизиты подставляются в договоры, счета и акты. ИНН, ОГРН, БИК и счета проверяем по контрольным цифрам -
        опечатку видно сразу. Храним только в вашем аккаунте.
      </p>
      {edited ? (
        <RequisitesForm initial={edited} onSaved={onSaved} onCancel={showList} />
      ) : (
        <div className="tl-rows">
          {sets.map((set) => (
            <StoredRow
              key={set.id}
              icon={<IconFolder />}
              title={partyTitle(set)}
              about={dotted(KIND_LABELS.get(kindOf(set)), set.inn && `ИНН ${set.inn}`, set.bank)}
              onOpen={() => setEdited(set)}
              onDelete={() => remove(set.id)}
            >
              <Button variant="ghost" size="sm" icon={<IconPencil size={14} />} onClick={() => setEdited(set)}>
                Изменить
              </Button>
            </StoredRow>
          ))}
          <Button className="dt-start" icon={<IconPlus size={14} />} onClick={() => setEdited(newParty())}>
            Добавить реквизиты
          </Button>
        </div>
      )}
    </>
  );
}
