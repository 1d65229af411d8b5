import { templateOf } from "./templates.ts";
import type { DocSection } from "./types.ts";

/** The sections as the document shows them. A contract has "2." and "2.1."; a power of attorney only counts clauses. */
export function numberSections(template: string, sections: readonly DocSection[]): DocSection[] {
  if (!templateOf(template).numbered) return [...sections];
  return sections.map(({ heading, clauses }, index) => {
    const section = template === "poa" ? "" : `${index + 1}.`;
    return {
      heading: heading && section ? `${section} ${heading}` : heading,
      clauses: clauses.map((clause, position) => `${section}${position + 1}. ${clause}`),
    };
  });
}
