import { libraryFileName } from "../kit";

export interface VideoLibraryItem {
  /** Unique within its source. */
  id: string;
  source: "studio" | "director" | "clips" | "dub";
  title: string;
  status: "done" | "running" | "error" | "draft";
  progress?: number | null;
  sub: string;
  created_at: number | string;
  error?: string | null;
  video?: string | null;
  poster?: string | null;
  download?: string | null;
  /** Where it was made, as a page of the service's web site. */
  href: string;
  /** Of clips. */
  count?: number;
}

export const VIDEO_LIBRARY_SOURCES = [
  ["all", "Все"],
  ["studio", "Студия"],
  ["director", "Режиссёр"],
  ["clips", "Нарезка"],
  ["dub", "Дубляж"],
] as const;

export type SourceFilter = (typeof VIDEO_LIBRARY_SOURCES)[number][0];

export const VIDEO_STATUS_TEXTS = {
  done: "Готово",
  running: "В работе",
  error: "Не получилось",
  draft: "Черновик сценария",
};

const SOURCES = new Set<unknown>(VIDEO_LIBRARY_SOURCES.map(([source]) => source).filter((source) => source !== "all"));

/** An entry without the fields that its row reads and links by could not be shown, so the feed leaves it out. */
export function isLibraryItem(value: unknown): value is VideoLibraryItem {
  if (typeof value !== "object" || value === null) return false;
  const { id, source, title, status, href } = value as Record<string, unknown>;
  return (
    typeof id === "string" &&
    SOURCES.has(source) &&
    typeof title === "string" &&
    Object.hasOwn(VIDEO_STATUS_TEXTS, String(status)) &&
    typeof href === "string"
  );
}

export const itemsFrom = (items: VideoLibraryItem[], filter: SourceFilter) =>
  items.filter(({ source }) => filter === "all" || source === filter);

export function linkParameter({ href }: Pick<VideoLibraryItem, "href">, name: "chat" | "job"): string | undefined {
  return new URLSearchParams(href.match(`\\b${name}=[^&]*`)?.[0]).get(name) || undefined;
}

/** A tool's own path gives an archive; anything else is the video itself. */
export const downloadName = (title: string, path: string) =>
  libraryFileName(title) + (path.startsWith("/api/tools/") ? ".zip" : ".mp4");

export const originLabel = ({ source }: VideoLibraryItem) => (source === "studio" ? "В студии" : "Открыть");
