import { partyTitle } from "../../web/documents/builder/rules/party.ts";
import { templateOf } from "../../web/documents/builder/rules/templates.ts";
import type { DocForm, DocModel, Party } from "../../web/documents/builder/rules/types.ts";

export function titleOf({ template, number, date }: DocForm): string {
  const day = date && `от ${new Date(date).toLocaleDateString("ru-RU", { timeZone: "UTC" })}`;
  return [templateOf(template).label, number && `№ ${number}`, day].filter(Boolean).join(" ");
}

/** The sides that have requisites, in the order of the template's roles. */
export function sidesOf({ template, weFirst, own, other }: DocForm): { role: string; party: Party }[] {
  const { roles } = templateOf(template);
  const parties = weFirst ? [own, other] : [other, own];
  return parties.flatMap((party, index) => (party ? [{ role: roles[index] || "Отправитель", party }] : []));
}

/** What was filled in, as "Оплата: Ежемесячно". */
export function termsOf({ template, fields }: DocForm): string[] {
  return templateOf(template).fields.flatMap(({ k, label, opts }) =>
    fields[k] ? [`${label}: ${new Map(opts).get(fields[k]) ?? fields[k]}`] : [],
  );
}

/** The template's outline with canned clauses; the first section holds what the user filled in. */
export function writeText(form: DocForm): DocModel {
  const { ai, numbered, law, sections = [] } = templateOf(form.template);
  if (!ai) return { preamble: "", sections: [], closing: [] };
  const sides = sidesOf(form).map(({ role, party }) => `${partyTitle(party)} (${role})`);
  return {
    preamble: numbered ? `Стороны: ${sides.join(" и ")}. Правовая основа: ${law}.` : "",
    sections: sections.map((heading, index) => ({
      heading,
      clauses: index === 0 ? termsOf(form) : [`Здесь нейросеть написала бы раздел «${heading}».`],
    })),
    closing: ["Этот текст - заготовка тестового сервера, подписывать его не нужно."],
  };
}
