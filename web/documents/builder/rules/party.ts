import type { Party, PartyKind, SavedParty } from "./types.ts";

export const PARTY_KINDS: [kind: PartyKind, label: string][] = [
  ["ooo", "ООО"],
  ["ip", "ИП"],
  ["self", "Самозанятый"],
  ["person", "Физлицо"],
];

export const kindOf = (party: Party): PartyKind => party.kind ?? "ooo";

export const newParty = (kind: PartyKind = "ooo"): Party => ({ kind, name: "" });

/** Nothing has been typed or chosen, so nothing is lost by replacing it. */
export const isUntouched = ({ kind = "ooo", ...texts }: Party): boolean =>
  kind === "ooo" && !Object.values(texts).some(Boolean);

/** A saved set as it goes into a document. */
export const partyOf = ({ id, updated_at, ...party }: SavedParty): Party => party;

export function partyTitle(party: Party): string {
  const name = party.name ?? "";
  return { ooo: `ООО «${name}»`, ip: `ИП ${name}`, self: name, person: name }[kindOf(party)];
}
