import { api } from "@/shared/service";
import type { Moment } from "@/shared/text";

export interface SiteLead {
  id: string;
  /** Names and values as an anonymous visitor sent them. */
  data: Record<string, string>;
  page?: string;
  createdAt: Moment;
  read: boolean;
  spam: boolean;
  spamWhy?: string[];
}

interface LeadsReply {
  leads: SiteLead[];
  unread: number;
  /** A Telegram bot is connected. */
  tgLinked: boolean;
  /** Connects the bot; sent only when asked for. */
  tgLink?: string;
}

export type LeadAction = "delete" | "notspam";

export const fetchLeads = (chatId: string, signal: AbortSignal, withLink = false) =>
  api<LeadsReply>(`/api/sites/leads?chatId=${chatId}${withLink ? "&link=1" : ""}`, { signal });

export const markLeadsRead = (chatId: string) => api("/api/sites/leads", { body: { chatId, action: "read" } });

export const actOnLead = (chatId: string, action: LeadAction, id: string) =>
  api("/api/sites/leads", { body: { chatId, action, id } });
