export const isGiven = (value: unknown): boolean => value !== undefined && value !== null && value !== "";

export const asText = (value: unknown): string => String(value ?? "");
