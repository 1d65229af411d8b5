import { Select } from "@/shared/ui";
import { dotted } from "../../dotted";
import { messagesOf, needsBank } from "../rules/form";
import { newParty, partyTitle } from "../rules/party";
import type { Builder } from "../useBuilder";
import { PartyEditor } from "./PartyEditor";

export function OtherSide({ builder }: { builder: Builder }) {
  const { template, state, edit } = builder;
  const { form } = state;
  const earlier = builder.lists.counterparties;
  const options = earlier.map((party, index) => [String(index), dotted(partyTitle(party), party.inn)] as const);

  return (
    <section className="dt-part dt-other">
      <header className="dt-part-head">
        <h3>{template.roles[form.weFirst ? 1 : 0]}</h3>
        {earlier.length > 0 && (
          <Select
            aria-label="Из прошлых документов"
            value=""
            items={[["", "Из прошлых документов"], ...options]}
            onChange={(index: string) => index && edit({ other: earlier[Number(index)] })}
          />
        )}
      </header>
      <PartyEditor
        value={form.other ?? newParty()}
        onChange={(other) => edit({ other })}
        bank={needsBank(form, "other")}
        messages={messagesOf("other", state.fieldErrors)}
      />
    </section>
  );
}
