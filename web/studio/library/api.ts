import { api } from "@/shared/service";

export interface LibraryItem {
  id: string | number;
  type: "image" | "video" | "audio" | "file";
  /** A path of the service, or a whole address. */
  url: string;
  cover?: string;
  title?: string;
  /** Of the chat, or of the video tool's job. */
  chatTitle: string;
  chatId?: string;
  /** "chat", or the name of a video tool. */
  source: string;
  /** Of a tool's item: a link whose query names the tab and the job. */
  href?: string;
  mime?: string;
  size?: number;
  /** "uploaded" for the user's own files. */
  origin?: string;
  created_at: string;
}

export interface LibraryPage {
  /** Newest first. */
  items: LibraryItem[];
  /** The cursor of the following page. */
  next: string | number | null;
}

/** An empty type asks for items of every type. A page in any other form did not load, and is not an empty one. */
export async function fetchLibraryPage(type: string, before: LibraryPage["next"]): Promise<LibraryPage> {
  const query = String(new URLSearchParams({ ...(type && { type }), ...(before && { before: String(before) }) }));
  const { items, next } = await api<{ items?: unknown; next?: LibraryPage["next"] }>(
    query ? `/api/library?${query}` : "/api/library",
  );
  if (!Array.isArray(items)) throw new Error("the library came in another form");
  return { items, next: next || null };
}
