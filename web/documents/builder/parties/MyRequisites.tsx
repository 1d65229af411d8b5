import { useState } from "react";
import { confirmDialog } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { IconFolder, IconPencil, IconPlus } from "@/shared/icons";
import { Button, LoadView, Placeholder } from "@/shared/ui";
import { dotted } from "../../dotted";
import { deleteRequisites } from "../api";
import { kindOf, newParty, PARTY_KINDS, partyTitle } from "../rules/party";
import type { Party, SavedParty } from "../rules/types";
import { StoredRow } from "../StoredRow";
import type { LoadedLists } from "../useBuilder";
import { RequisitesForm } from "./RequisitesForm";

const KIND_LABELS = new Map(PARTY_KINDS);

/** `loaded` is the builder's, which the form's side follows as well. */
export function MyRequisites({ loaded }: { loaded: LoadedLists }) {
  const { reload } = loaded;
  const [edited, setEdited] = useState<Party>();
  const showList = () => setEdited(undefined);

  async function remove(id: string) {
    if (!(await confirmDialog("Удалить эти реквизиты?", { danger: true, ok: "Удалить" }))) return;
    await deleteRequisites(id).catch(toast);
    void reload();
  }

  function onSaved() {
    showList();
    void reload();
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
        <LoadView loaded={loaded} placeholder={<Placeholder className="tl-rows" count={2} />} icon={<IconFolder />}>
          {({ requisites }) => (
            <SavedSets sets={requisites} onEdit={setEdited} onDelete={remove} onAdd={() => setEdited(newParty())} />
          )}
        </LoadView>
      )}
    </>
  );
}

interface SavedSetsProps {
  sets: SavedParty[];
  onEdit: (set: SavedParty) => void;
  onDelete: (id: string) => void;
  onAdd: () => void;
}

function SavedSets({ sets, onEdit, onDelete, onAdd }: SavedSetsProps) {
  return (
    <div className="tl-rows">
      {sets.map((set) => (
        <StoredRow
          key={set.id}
          icon={<IconFolder />}
          title={partyTitle(set)}
          about={dotted(KIND_LABELS.get(kindOf(set)), set.inn && `ИНН ${set.inn}`, set.bank)}
          onOpen={() => onEdit(set)}
          onDelete={() => onDelete(set.id)}
        >
          <Button variant="ghost" size="sm" icon={<IconPencil size={14} />} onClick={() => onEdit(set)}>
            Изменить
          </Button>
        </StoredRow>
      ))}
      <Button className="dt-start" icon={<IconPlus size={14} />} onClick={onAdd}>
        Добавить реквизиты
      </Button>
    </div>
  );
}
