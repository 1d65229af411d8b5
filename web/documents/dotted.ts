/** "ООО · ИНН 1234567894": the parts that are there. */
export const dotted = (...parts: (string | false | null | undefined)[]): string => parts.filter(Boolean).join(" · ");
