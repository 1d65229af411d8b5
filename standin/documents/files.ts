import { computeTotals, formatAmount } from "../../web/documents/builder/rules/money.ts";
import { numberSections } from "../../web/documents/builder/rules/numbering.ts";
import { partyTitle } from "../../web/documents/builder/rules/party.ts";
import type { DocForm, DocRecord } from "../../web/documents/builder/rules/types.ts";
import { amountInWordsRu } from "../../web/documents/builder/rules/words.ts";
import { docx, pdf, xlsx } from "../samples/index.ts";
import { sidesOf, termsOf } from "./wording.ts";

/** A paragraph, or the cells of a table's row. */
type Row = (string | number)[];

function itemRows({ items, vat }: DocForm): Row[] {
  if (items.length === 0) return [];
  const totals = computeTotals(items, vat);
  return [
    ["Наименование", "Количество", "Цена, руб.", "Сумма, руб."],
    ...totals.lines.map(({ name, qty, unit, price, sum }) => [
      name,
      `${String(qty).replace(".", ",")} ${unit}`,
      price,
      sum,
    ]),
    ["Сумма без НДС", totals.net],
    [totals.vatLabel, totals.vat],
    ["Итого", totals.total],
    [amountInWordsRu(totals.total, { capital: true })],
  ];
}

function rowsOf({ title, template, form, model }: DocRecord): Row[] {
  const sections = numberSections(template, model.sections).flatMap(({ heading, clauses }) => [heading, ...clauses]);
  const text = [model.preamble, ...(sections.length > 0 ? sections : termsOf(form)), ...model.closing].filter(Boolean);
  const sides = sidesOf(form).map(({ role, party }) => {
    const details = Object.entries({ ИНН: party.inn, банк: party.bank, БИК: party.bik, "р/с": party.rs });
    const given = details.filter(([, value]) => value).map((detail) => detail.join(" "));
    return [`${role}: ${[partyTitle(party), ...given].join(", ")}`];
  });
  return [[title], [], ...text.map((paragraph) => [paragraph]), [], ...itemRows(form), [], ...sides];
}

export function renderFile(doc: DocRecord, format: "docx" | "pdf" | "xlsx"): Buffer {
  const rows = rowsOf(doc);
  if (format === "xlsx") return xlsx(rows);
  const lines = rows.map((cells) =>
    cells.map((cell) => (typeof cell === "number" ? formatAmount(cell) : cell)).join(" | "),
  );
  return format === "docx" ? docx(lines) : pdf(lines.join("\n"));
}
