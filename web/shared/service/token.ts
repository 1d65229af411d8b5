import { readToken, storeToken } from "@/shared/desktop";

/** This page's copy of the session token. Windows share the stored one. */
let token: string | null = null;

export const currentToken = () => token;

export const hasToken = () => token !== null;

export async function loadToken(): Promise<string | null> {
  token = await readToken();
  return token;
}

export async function setToken(value: string | null): Promise<void> {
  token = value;
  await storeToken(value);
}
