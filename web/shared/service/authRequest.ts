import { API_BASE } from "@/shared/env";
import { netFetch } from "./network";
import { type Reply, readReply, refusalText } from "./reply";
import { apiRaw, bearer } from "./request";
import { setToken } from "./token";
import type { User } from "./types";

export interface Grant {
  token: string;
  user: User;
}

interface AuthReply<Data> extends Reply<Data> {
  /** A short-lived credential for `exchangeSession`. Null in a browser, which hides cookies and sends them itself. */
  cookie: string | null;
}

/** A held token goes along, so that a guest's chats pass to the account. */
export async function postAuth<Data>(path: string, body: object): Promise<AuthReply<Data>> {
  const response = await apiRaw(path, { json: body });
  return { ...(await readReply<Data>(response)), cookie: sessionCookie(response.headers) };
}

function sessionCookie(headers: Headers): string | null {
  for (const header of headers.getSetCookie()) {
    const value = /(?:^|,\s*)qorn_s=([^;]*)/.exec(header)?.[1];
    if (value !== undefined) return decodeURIComponent(value);
  }
  return null;
}

/** The last step of signing in: trades the cookie for the session token and keeps that. */
export async function exchangeSession(cookie: string | null): Promise<User | undefined> {
  const reply = await readReply<Grant>(await netFetch(`${API_BASE}/api/auth/token`, { headers: bearer(cookie) }));
  if (!reply.ok || !reply.data.token) throw new Error(refusalText(reply, "Не удалось войти"));
  await setToken(reply.data.token);
  return reply.data.user;
}
