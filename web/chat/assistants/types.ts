import type { AssistantAvatar } from "@/shared/navigation";

export type Visibility = "private" | "link" | "public";
export type Vote = 1 | -1 | 0;

export interface AssistantForm {
  name: string;
  avatar: AssistantAvatar;
  description: string;
  instructions: string;
  starters: string[];
  /** A model of the catalogue, or "auto". */
  model_id: string;
  search: boolean;
  category: string;
  visibility: Visibility;
}

export interface Moderation {
  status?: "pending" | "approved" | "rejected";
  statusText?: string;
  flags?: { text: string }[];
}

export interface Votes {
  up: number;
  down: number;
  mine: Vote;
}

export type Stats = Partial<Record<"chats" | "users" | "views" | "fromLink" | "signups" | "up" | "down", number>>;

export interface KnowledgeFile {
  id: string;
  name: string;
  size: number;
  chars?: number;
  type?: string;
}

/** What every reply says of an assistant. */
export interface AssistantSummary extends Partial<AssistantForm>, Partial<Votes>, Moderation {
  id: string;
  name: string;
  avatar: AssistantAvatar;
  stats?: Stats;
}

export interface Assistant extends AssistantSummary {
  own?: boolean;
  files?: KnowledgeFile[];
}

export interface OwnAssistant extends AssistantSummary {
  /** How many. */
  files?: number;
  blocked?: boolean;
  mod_note?: string | null;
}

export interface CatalogEntry extends AssistantSummary {
  author?: string;
  uses?: number;
  meta?: string[];
}

export interface CatalogFilter {
  search: string;
  category: string | null;
  sort: "popular" | "new" | "rating";
}
