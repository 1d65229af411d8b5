import { discard, readReply } from "./reply";
import { apiRaw } from "./request";
import { currentToken, endSession, hasToken } from "./token";
import type { Me } from "./types";

const CHECK_INTERVAL_MS = 15_000;

let checking = false;
let lastCheckAt = 0;

/** One 401 may concern that request alone, so the service is asked whether the whole session is over. */
export async function checkSession(refusedPath: string): Promise<void> {
  const token = currentToken();
  if (!token || refusedPath.startsWith("/api/auth/") || refusedPath === "/api/me") return;
  if (checking || Date.now() - lastCheckAt < CHECK_INTERVAL_MS) return;
  checking = true;
  lastCheckAt = Date.now();
  try {
    const { ok, status, data } = await readReply<Me>(await apiRaw("/api/me"));
    const isOver = status === 401 || (ok && data.user === null);
    // The verdict says nothing about a session that began while we waited for it.
    if (isOver && token === currentToken()) await sessionExpired();
  } catch {
    // Without an answer the session stays.
  } finally {
    checking = false;
  }
}

export async function sessionExpired(): Promise<void> {
  if (hasToken()) await endSession({ expired: true });
}

/** Signs out on this machine even when the service cannot be told. */
export async function logout(): Promise<void> {
  await apiRaw("/api/auth/logout", { json: {} }).then(discard, () => {});
  await endSession({ expired: false });
}
