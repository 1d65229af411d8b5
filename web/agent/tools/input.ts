export const isGiven = (value: unknown): boolean => value !== undefined && value !== null && value !== "";

export const asText = (value: unknown): string => String(value ?? "");

/** Never cuts an emoji in half, which would make the text invalid on its way to the service. */
export const firstCharacters = (text: string, count: number): string => [...text].slice(0, count).join("");
