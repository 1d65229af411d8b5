import { openExternal } from "@/shared/desktop";
import { WEB } from "@/shared/env";
import { api } from "./api";
import { hasToken } from "./token";

/** Opens a page of the service's web application in the system browser, signed in if that can be arranged. */
export async function openAuthed(path: string): Promise<void> {
  const handoff = hasToken()
    ? await api<{ url?: string }>("/api/auth/handoff", { body: { next: path } }).catch(() => null)
    : null;
  await openExternal(handoff?.url || WEB + path);
}
