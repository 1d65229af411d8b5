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

/** A reply that holds no list says nothing of the notes, so it is no empty list. */
export async function fetchNotes(search: string, signal: AbortSignal): Promise<Note[]> {
  const query = search ? `?q=${encodeURIComponent(search)}` : "";
  const { notes } = await api<{ notes?: unknown }>(`/api/notes${query}`, { signal });
  if (Array.isArray(notes)) return notes as Note[];
  throw new Error("the notes came in another form");
}

export const deleteNote = (id: string) => api(`/api/notes?id=${encodeURIComponent(id)}`, { method: "DELETE" });
