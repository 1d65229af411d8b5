import { api } from "@/shared/service";

export interface Invitation {
  /** The user's code. */
  ref?: string | null;
  /** The credits that a friend gets on registering. */
  inviteBonus?: number;
  /** What both get once the friend has paid, in words. */
  refBonus?: string;
  refs?: { n: number; paid: number };
}

export const loadInvitation = () => api<Invitation>("/api/assistants");

export const loadMemory = () => api<{ memory?: string | null; memSuggest?: boolean }>("/api/settings");

export const saveMemory = (memory: string) => api("/api/settings", { method: "PUT", body: { memory } });

export const saveMemorySuggest = (on: boolean) => api("/api/memory/suggest", { method: "PUT", body: { off: !on } });
