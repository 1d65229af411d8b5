import { api } from "@/shared/service";
import type { Moment } from "@/shared/text";

export interface Note {
  id: string;
  title: string;
  /** Markdown. */
  content: string;
  created_at: Moment;
  model_id?: string | null;
  chat_id?: string | null;
}

export async function fetchNotes(search: string, signal: AbortSignal): Promise<Note[]> {
  const query = search ? `?q=${encodeURIComponent(search)}` : "";
  return (await api<{ notes?: Note[] }>(`/api/notes${query}`, { signal })).notes ?? [];
}

export const deleteNote = (id: string) => api(`/api/notes?id=${encodeURIComponent(id)}`, { method: "DELETE" });
