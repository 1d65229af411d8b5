import { validateRequisites } from "../../web/documents/builder/rules/requisites.ts";
import type { Messages, Party, PartyField, SavedParty } from "../../web/documents/builder/rules/types.ts";
import { type Account, is, owned, readJson, refuse, type Service } from "../core/index.ts";

const rowsOf = ({ store }: Service) => store.collection<SavedParty & { accountId: string }>("requisites");

const TEXTS: PartyField[] = [
  "name",
  "inn",
  "kpp",
  "ogrn",
  "passport",
  "address",
  "signer",
  "position",
  "basis",
  "bank",
  "bik",
  "rs",
  "ks",
  "phone",
  "email",
];

/** Every requisite is text, or the checks of the numbers would fail on it. */
export const PARTY = {
  kind: is.optional(is.oneOf("ooo", "ip", "self", "person")),
  ...Object.fromEntries(TEXTS.map((field) => [field, is.optional(is.string)])),
};

export function savedSets(service: Service, account: Account): SavedParty[] {
  return rowsOf(service)
    .where({ accountId: account.id })
    .map(({ accountId, ...set }) => set);
}

export function partyErrors(side: "own" | "other", party: Party, bank = false): Messages {
  const messages = Object.entries(validateRequisites(party, { strict: true, bank }));
  return Object.fromEntries(messages.map(([field, message]) => [`${side}.${field}`, message]));
}

/** The client redraws a document when this changes, so two saves within a millisecond must still differ. */
export const nextStamp = (before?: { updated_at: number }) => Math.max(Date.now(), (before?.updated_at ?? 0) + 1);

export function refuseFields(fields: Messages): void {
  if (Object.keys(fields).length > 0) refuse(422, "Проверьте отмеченные поля", { fields });
}

/** The user's own saved requisites. */
export function requisites(service: Service): void {
  const { app, accounts } = service;
  const rows = rowsOf(service);

  app.post("/api/tools/requisites", async (c) => {
    const account = accounts.require(c);
    const set = await readJson(c, { ...PARTY, id: is.optional(is.string) });
    const before = set.id ? owned(rows.get(set.id), account) : undefined;
    refuseFields(partyErrors("own", set));
    return c.json({ id: rows.add({ ...set, accountId: account.id, updated_at: nextStamp(before) }).id });
  });

  app.delete("/api/tools/requisites", (c) => {
    rows.remove(owned(rows.get(c.req.query("id") ?? ""), accounts.require(c)));
    return c.json({ ok: true });
  });
}
