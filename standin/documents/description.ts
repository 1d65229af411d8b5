import { parseDecimal } from "../../web/documents/builder/rules/money.ts";
import type { DocTemplate } from "../../web/documents/builder/rules/templates.ts";
import type { ParsedForm } from "../../web/documents/builder/rules/types.ts";

/** Finds a party ("ИП Петров", "ООО «Вектор»"), sums ("45 000 ₽ за настройку") and an advance; no model reads it. */
export function parseDescription(template: DocTemplate, text: string): ParsedForm {
  const [, legalForm, name] = /(ИП|ООО) «?([\p{L}-]+)/u.exec(text) ?? [];
  const sums = [...text.matchAll(/(\d[\d\s]*(?:,\d\d?)?)\s*(?:₽|руб\S*)(?:[^,.]*?за (\p{L}+))?/gu)];

  const fields: Record<string, string> = {};
  const story = template.fields.find(({ type }) => type === "textarea");
  const money = template.fields.find(({ type }) => type === "money");
  if (story) fields[story.k] = text.trim();
  if (money && sums[0]?.[1]) fields[money.k] = sums[0][1].trim();
  if (/аванс/i.test(text) && template.fields.some(({ k }) => k === "payment")) fields.payment = "prepay50";

  const items = sums.map(([, sum = "", what = "работу"]) => ({ name: `Оплата за ${what}`, price: parseDecimal(sum) }));
  return {
    fields,
    items: template.items ? items : [],
    other: name ? { kind: legalForm === "ИП" ? "ip" : "ooo", name } : null,
  };
}
