import { friendlyError } from "./friendlyError";
import { errorText } from "./thrown";

/** The line shown under a form after a failure. */
export interface ErrorInfo {
  text: string;
}

export function errorInfo(error: unknown): ErrorInfo {
  // Native commands reject with a plain string, which may be the system's own wording.
  if (typeof error === "string" && error.trim()) return { text: friendlyError(error) };
  return { text: (error instanceof Error && errorText(error)) || "Нет связи с сервером" };
}
