import { readToken, storeToken } from "@/shared/desktop";
import { toast } from "@/shared/events";

/** This page's copy of the session token. Windows share the stored one. */
let token: string | null = null;

export const currentToken = () => token;

export const hasToken = () => token !== null;

export async function loadToken(): Promise<string | null> {
  token = await readToken();
  return token;
}

/** A sign-in that cannot be stored still holds until the application ends; the user is told why it will not last. */
export async function setToken(value: string | null): Promise<void> {
  token = value;
  await storeToken(value).catch(toast);
}
