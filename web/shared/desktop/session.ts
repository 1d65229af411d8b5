import { isApp } from "@/shared/env";
import { emit } from "@/shared/events";
import { invoke } from "@/shared/native";
import { bestEffort } from "./bestEffort";

declare module "@/shared/events" {
  interface WindowEvents {
    /** In the application this arrives as the native event of the same name instead. */
    "session-ended": { expired: boolean };
  }
}

const BROWSER_TOKEN_KEY = "qorn_token";

export async function readToken(): Promise<string | null> {
  return (isApp ? await invoke<string | null>("token_get") : localStorage.getItem(BROWSER_TOKEN_KEY)) || null;
}

export async function storeToken(token: string | null): Promise<void> {
  if (isApp) await (token ? invoke("token_set", { token }) : invoke("token_clear"));
  else if (token) localStorage.setItem(BROWSER_TOKEN_KEY, token);
  else localStorage.removeItem(BROWSER_TOKEN_KEY);
}

/** Sends every window back to sign-in. `expired` is false when the user signed out. */
export async function signalSessionEnded(expired: boolean): Promise<void> {
  if (!isApp) emit("session-ended", { expired });
  await bestEffort(() => invoke("session_ended", { expired }));
}

/** Empties the slot in which the native side keeps a provider's sign-in link until a page asks for it. */
export async function takeAuthCallback(): Promise<string | null> {
  return isApp ? invoke<string | null>("auth_callback_take").catch(() => null) : null;
}
