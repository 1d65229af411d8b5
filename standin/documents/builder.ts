import { needsBank } from "../../web/documents/builder/rules/form.ts";
import { computeTotals, parseDecimal, VAT_RATES } from "../../web/documents/builder/rules/money.ts";
import { DocTemplates, templateOf } from "../../web/documents/builder/rules/templates.ts";
import type { DocForm, DocRecord, Messages, Party } from "../../web/documents/builder/rules/types.ts";
import { isTooLarge, TOO_LARGE } from "../../web/documents/builder/rules/words.ts";
import { checked, is, owned, readJson, refuse, type Service } from "../core/index.ts";
import { parseDescription } from "./description.ts";
import { renderFile } from "./files.ts";
import { nextStamp, PARTY, partyErrors, refuseFields, savedSets } from "./requisites.ts";
import { titleOf, writeText } from "./wording.ts";

type DocRow = DocRecord & { accountId: string };

const isTemplate = is.oneOf(...DocTemplates.map(({ id }) => id));

const FORM = {
  template: isTemplate,
  number: is.string,
  date: (value: unknown): value is string => is.string(value) && /^(\d{4}-\d\d-\d\d)?$/.test(value),
  city: is.string,
  weFirst: is.boolean,
  own: is.object(PARTY),
  other: is.nullable(is.object(PARTY)),
  fields: (value: unknown): value is DocForm["fields"] => is.record(value) && Object.values(value).every(is.string),
  items: is.array(is.object({ name: is.string, qty: is.number, unit: is.string, price: is.number })),
  vat: is.object({ mode: is.oneOf("none", "in", "over"), rate: is.oneOf(...VAT_RATES) }),
};

const TEXT = {
  preamble: is.string,
  sections: is.array(is.object({ heading: is.string, clauses: is.array(is.string) })),
  closing: is.array(is.string),
};

function formErrors(form: DocForm): Messages {
  const template = templateOf(form.template);
  const errors = partyErrors("own", form.own, needsBank(form, "own"));
  if (template.other === "party")
    Object.assign(errors, partyErrors("other", form.other ?? {}, needsBank(form, "other")));
  for (const { k, req, type } of template.fields) {
    const value = form.fields[k] ?? "";
    if (req && !value.trim()) errors[`f.${k}`] = "Заполните это поле";
    if (type === "money" && isTooLarge(parseDecimal(value))) errors[`f.${k}`] = TOO_LARGE;
  }
  if (template.itemsRequired && form.items.length === 0) errors.items = "Добавьте хотя бы одну позицию";
  if (isTooLarge(computeTotals(form.items, form.vat).total)) errors.items = TOO_LARGE;
  return errors;
}

/** Each party once, as the newest document has it. */
function counterpartiesOf(newestFirst: DocRow[]): Party[] {
  const parties = newestFirst.flatMap(({ form }) => form.other ?? []);
  return [...Map.groupBy(parties, ({ inn, name }) => inn || name).values()].flatMap((same) => same.slice(0, 1));
}

const docReply = ({ accountId, ...doc }: DocRow) => ({ doc });

export function builder(service: Service): void {
  const { app, accounts, clock, store } = service;
  const rows = store.collection<DocRow>("documents");

  app.get("/api/tools/docs", (c) => {
    const account = accounts.require(c);
    const docs = rows.where({ accountId: account.id }).sort((a, b) => b.updated_at - a.updated_at);
    return c.json({
      requisites: savedSets(service, account),
      history: docs.map(({ id, title, template, updated_at }) => ({ id, title, template, updated_at })),
      counterparties: counterpartiesOf(docs),
    });
  });

  app.post("/api/tools/docs/parse", async (c) => {
    accounts.require(c);
    const { template, text } = await readJson(c, { template: isTemplate, text: is.string });
    if (text.trim().length < 10) refuse(400, "Опишите документ подробнее");
    await clock.step("docs.parse", 1200);
    return c.json({ form: parseDescription(templateOf(template), text) });
  });

  app.post("/api/tools/docs", async (c) => {
    const account = accounts.require(c);
    const { id, ...form } = await readJson(c, { ...FORM, id: is.optional(is.string) });
    const before = id ? owned(rows.get(id), account) : undefined;
    refuseFields(formErrors(form));
    await clock.step("docs.compose", templateOf(form.template).ai ? 2500 : 300);
    const doc = { id, template: form.template, title: titleOf(form), form, model: writeText(form) };
    return c.json(docReply(rows.add({ ...doc, accountId: account.id, updated_at: nextStamp(before) })));
  });

  app.get("/api/tools/docs/:id", (c) => c.json(docReply(owned(rows.get(c.req.param("id")), accounts.require(c)))));

  app.patch("/api/tools/docs/:id", async (c) => {
    const row = owned(rows.get(c.req.param("id")), accounts.require(c));
    const text = await readJson(c, TEXT);
    const sections = text.sections.map(({ heading, clauses }) => ({
      heading,
      clauses: clauses.filter((clause) => clause.trim()),
    }));
    return c.json(docReply(rows.update(row, { model: { ...text, sections }, updated_at: nextStamp(row) })));
  });

  app.delete("/api/tools/docs/:id", (c) => {
    rows.remove(owned(rows.get(c.req.param("id")), accounts.require(c)));
    return c.json({ ok: true });
  });

  app.get("/api/tools/docs/:id/file", (c) => {
    const row = owned(rows.get(c.req.param("id")), accounts.require(c));
    const { f } = checked(c.req.query(), { f: is.oneOf("docx", "pdf", "xlsx") });
    if (f === "xlsx" && row.template !== "invoice") refuse(400, "Excel есть только у счёта");
    return c.body(new Uint8Array(renderFile(row, f)));
  });
}
