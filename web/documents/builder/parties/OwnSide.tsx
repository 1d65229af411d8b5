import { Button, Checkbox, Select } from "@/shared/ui";
import { dotted } from "../../dotted";
import { messagesOf, needsBank } from "../rules/form";
import { partyTitle } from "../rules/party";
import type { DocTemplate } from "../rules/templates";
import { editsOwn } from "../state";
import type { Builder } from "../useBuilder";
import { PartyEditor } from "./PartyEditor";
import "./parties.css";

const WITH_CONTACTS = ["offer", "claim", "statement"];

/** Without a counterparty the heading names no role that could be swapped, whatever a stored form says. */
const ONE_SIDED: Record<string, string> = { poa: "Доверитель - мы", statement: "Заявитель - мы" };

export function ownHeading({ id, other, roles }: DocTemplate, weFirst: boolean): string {
  if (other !== "party") return ONE_SIDED[id] ?? "Наши реквизиты";
  return `${roles[weFirst ? 0 : 1]} - мы`;
}

export function OwnSide({ builder }: { builder: Builder }) {
  const { template, state, dispatch, edit, ownObjection } = builder;
  const { form } = state;
  const { own } = form;
  const sets = builder.lists.requisites;

  return (
    <section className="dt-part dt-own">
      <header className="dt-part-head">
        <h3>{ownHeading(template, form.weFirst)}</h3>
        {sets.length > 0 && (
          <Select
            aria-label="Сохранённые реквизиты"
            value={state.selected ?? ""}
            items={[...sets.map((set) => [set.id, partyTitle(set)] as const), ["", "+ Другие реквизиты"]]}
            onChange={(id) => dispatch({ type: "choose-set", set: sets.find((set) => set.id === id) })}
          />
        )}
      </header>
      {editsOwn(state) ? (
        <>
          <PartyEditor
            value={own}
            onChange={(party) => edit({ own: party })}
            bank={needsBank(form, "own")}
            bankOpen
            contacts={WITH_CONTACTS.includes(template.id)}
            messages={messagesOf("own", state.fieldErrors)}
          />
          <Checkbox
            className="dt-start"
            checked={state.saveOwn}
            onChange={(saveOwn) => dispatch({ type: "set", change: { saveOwn } })}
          >
            Сохранить в «Мои реквизиты»
          </Checkbox>
        </>
      ) : (
        <div className="dt-own-line">
          <span className="selectable">
            {dotted(partyTitle(own), own.inn && `ИНН ${own.inn}`, own.rs && "р/с есть")}
          </span>
          <Button size="sm" onClick={() => dispatch({ type: "set", change: { ownEditorOpen: true } })}>
            Изменить для этого документа
          </Button>
          {ownObjection && <small className="err">{ownObjection}</small>}
        </div>
      )}
    </section>
  );
}
