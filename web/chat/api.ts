import { type Attachment, api, download, type Message } from "@/shared/service";

/** The shown one of `total`, counted from 1. */
export interface Position {
  n: number;
  total: number;
}

/** Version k of a question is the message `msgs[k - 1]` of the chat `chats[k - 1]`. */
export interface QuestionVersions extends Position {
  chats: string[];
  msgs?: string[];
}

/** A chat's own data besides its messages. */
export interface ChatMeta {
  /** The chats that fork one conversation, beginning with the one where it began. */
  branches: { id: string }[];
  project: { name: string } | null;
  share: string | null;
  private: 0 | 1;
  assistant: string | null;
  /** By answer id. */
  alts: Record<string, Position>;
  /** By question id. */
  versions: Record<string, QuestionVersions>;
}

export type StoredChat = Partial<ChatMeta> & { messages?: Message[]; model_id?: string | null };

const chatPath = (id: string) => `/api/chats/${encodeURIComponent(id)}`;

export const fetchChat = (id: string) => api<StoredChat>(chatPath(id));

export const patchChat = (id: string, change: { title: string } | { pinned: boolean }) =>
  api(chatPath(id), { method: "PATCH", body: change });

export const deleteChats = (ids: readonly string[]) => api("/api/chats", { body: { action: "delete", ids } });

export const fetchAssistantName = async (id: string, signal: AbortSignal) =>
  (await api<{ name?: string }>(`/api/assistants/${id}`, { signal })).name;

export const postCompact = (chatId: string, instructions?: string) =>
  api<{ message: Message }>(`${chatPath(chatId)}/compact`, { body: { instructions } });

export const postVariant = (answerId: string, n: number) =>
  api<Position & { message: Partial<Message> }>(`/api/messages/${encodeURIComponent(answerId)}/variant`, {
    body: { n },
  });

/** Copies the conversation up to this question into a new chat. */
export const postFork = (chatId: string, messageId: string, signal: AbortSignal) =>
  api<{ chatId: string; attachments?: Attachment[] }>("/api/fork", { body: { chatId, messageId }, signal });

export const postShare = (chatId: string) => api<{ url: string }>("/api/share", { body: { chatId } });

export const postNote = (messageId: string) => api("/api/notes", { body: { messageId } });

export const downloadExport = (messageId: string, format: string) =>
  download(`/api/export/${encodeURIComponent(messageId)}?f=${format}`);

const MEMORY_PATH = "/api/memory/suggest";

export const fetchMemorySuggestion = (chatId: string, questionId: string) =>
  api<{ id?: string; fact?: string }>(MEMORY_PATH, { body: { chatId, questionId } });

export const postMemoryChoice = (id: string, yes: boolean) => api(MEMORY_PATH, { body: { id, yes } });
