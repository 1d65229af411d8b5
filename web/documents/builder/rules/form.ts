import { numberOrZero } from "./money.ts";
import { newParty, PARTY_KINDS } from "./party.ts";
import { templateOf } from "./templates.ts";
import type { DocForm, DocItem, Messages, ParsedForm, Party } from "./types.ts";

const DEFAULT_UNIT = "шт.";

export const newItem = (): DocItem => ({ name: "", qty: 1, unit: DEFAULT_UNIT, price: 0 });

/** The local calendar date, which around midnight is not the one in UTC. */
export function todayIso(): string {
  const now = new Date();
  return new Date(now.getTime() - now.getTimezoneOffset() * 60_000).toISOString().slice(0, 10);
}

export function newDocForm(template: string, own: Party = newParty()): DocForm {
  const { other, fields, items } = templateOf(template);
  return {
    template,
    number: "",
    date: todayIso(),
    city: "",
    weFirst: true,
    own,
    other: other === "party" ? newParty() : null,
    fields: Object.fromEntries(fields.flatMap(({ k, def }) => (def ? [[k, def]] : []))),
    items: items ? [newItem()] : [],
    vat: { mode: "none", rate: 22 },
  };
}

/** The two sides and the city carry over; all else starts anew. */
export function switchTemplate(form: DocForm, template: string): DocForm {
  const fresh = newDocForm(template, form.own);
  return { ...fresh, city: form.city, other: fresh.other && (form.other ?? fresh.other) };
}

/** The lines that count: the same ones are added up on the screen and sent to the service. */
export const namedItems = (items: readonly DocItem[]): DocItem[] => items.filter(({ name }) => name.trim() !== "");

export function needsBank({ template, weFirst }: DocForm, side: "own" | "other"): boolean {
  return Boolean(templateOf(template).bank) && weFirst === (side === "own");
}

const asText = (value: unknown) => String(value ?? "");

/** A model may give an INN as a number, a missing field as null, or a kind of its own. */
function parsedParty({ kind, ...values }: Record<string, unknown>): Party {
  const texts = Object.entries(values).map(([field, value]) => [field, asText(value)]);
  return { ...newParty(PARTY_KINDS.find(([known]) => known === kind)?.[0]), ...Object.fromEntries(texts) };
}

export function mergeParsed(form: DocForm, parsed: ParsedForm): DocForm {
  const fields = Object.entries(parsed.fields ?? {}).map(([key, value]) => [key, asText(value)]);
  const items = (parsed.items ?? []).map(({ name, qty, unit, price }) => ({
    name: asText(name),
    qty: numberOrZero(qty) || 1,
    unit: asText(unit) || DEFAULT_UNIT,
    price: numberOrZero(price),
  }));
  const takesParty = templateOf(form.template).other === "party";
  return {
    ...form,
    number: asText(parsed.number) || form.number,
    city: parsed.city || form.city,
    date: parsed.date || form.date,
    vat: parsed.vat ?? form.vat,
    fields: { ...form.fields, ...Object.fromEntries(fields) },
    items: items.length > 0 ? items : form.items,
    other: parsed.other && takesParty ? parsedParty(parsed.other) : form.other,
  };
}

/** The service's messages about one side ("own.inn"), keyed by the side's own fields. */
export function messagesOf(side: "own" | "other", messages: Messages): Messages {
  const entries = Object.entries(messages).filter(([key]) => key.startsWith(`${side}.`));
  return Object.fromEntries(entries.map(([key, message]) => [key.slice(side.length + 1), message]));
}
