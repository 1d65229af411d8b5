import { type Checked, is } from "../core/index.ts";

const text = is.optional(is.nullable(is.string));
const flag = is.optional(is.boolean);
const attachment = is.object({ name: is.string, type: is.string, url: is.string });

export const CHAT_REQUEST = {
  models: is.array(is.string),
  content: is.string,
  attachments: is.optional(is.array(attachment)),
  chatId: text,
  answerTo: text,
  replace: text,
  merge: is.optional(is.array(is.string)),
  rid: text,
  assistant: text,
  projectId: text,
  media: is.optional(is.record),
  code: flag,
  site: flag,
  search: flag,
  private: flag,
  arena: flag,
};

export type ChatRequest = Checked<typeof CHAT_REQUEST>;
export type Attachment = NonNullable<ChatRequest["attachments"]>[number];

export interface Chat {
  id: string;
  accountId: string;
  title: string;
  pinned: 0 | 1;
  private: 0 | 1;
  updated_at: number;
  model_id: string | null;
  kind?: string;
  assistant: string | null;
  projectId: string | null;
}

export interface Source {
  url: string;
  title: string;
}

export interface MediaItem {
  type: string;
  url: string;
  [detail: string]: unknown;
}

export interface Message {
  id: string;
  accountId: string;
  chatId: string;
  role: "user" | "assistant";
  content: string;
  reasoning?: string;
  model_id: string | null;
  group_id: string | null;
  attachments: Attachment[];
  sources: Source[];
  media: MediaItem[];
  status: "streaming" | "pending" | "done" | "error";
  error?: string;
  created_at: number;
  params: Record<string, unknown> | null;
  /** The other attempts at this answer, oldest first. */
  earlier?: Message[];
  /** Its own place among the attempts, from 1, when the user has chosen it. */
  variant?: number;
  /** In a branch: the message that this one was first copied from. */
  copyOf?: string;
}
