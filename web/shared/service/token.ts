import { readToken, signalSessionEnded, storeToken } from "@/shared/desktop";
import { toast } from "@/shared/events";

/** This page's copy of the session token. Windows share the stored one. */
let token: string | null = null;

/**
 * What a header can carry and the native side sends as it is: visible ASCII and spaces. Servers commonly refuse a
 * header line over 8 KiB.
 */
const SENDABLE = /^[ -~]{1,8192}$/;

const canBeSent = (value: unknown): value is string => typeof value === "string" && SENDABLE.test(value);

export const currentToken = () => token;

export const hasToken = () => token !== null;

/**
 * A stored token that no request can carry would never be refused either: every request would fail before it left,
 * and the page would take itself for offline. Its session ends here, as a refused one does.
 */
export async function loadToken(): Promise<string | null> {
  token = await readToken();
  if (token !== null && !canBeSent(token)) await endSession({ expired: true });
  return token;
}

/**
 * A token that the service hands out and no request could carry makes a failed sign-in. A sign-in that cannot be
 * stored still holds until the application ends; the user is told why it will not last.
 */
export async function setToken(value: string | null): Promise<void> {
  if (value !== null && !canBeSent(value)) throw new Error("Не удалось войти");
  token = value;
  await storeToken(value).catch(toast);
}

/** Sends every window back to sign-in. `expired` is false when the user signed out. */
export async function endSession({ expired }: { expired: boolean }): Promise<void> {
  try {
    await setToken(null);
  } finally {
    await signalSessionEnded(expired);
  }
}
