/** The words of any thrown value: its `message` when it has one, else the value itself. Nothing gives "". */
export function errorText(error: unknown): string {
  const hasMessage = typeof error === "object" && error !== null && "message" in error;
  return String((hasMessage ? error.message : error) ?? "").trim();
}

export const isAbortError = (error: unknown): boolean =>
  typeof error === "object" && error !== null && "name" in error && error.name === "AbortError";

/** The service and the native side write for the user in Russian; libraries and the system do not. */
export const isRussian = (text: string): boolean => /[а-яё]/i.test(text);
