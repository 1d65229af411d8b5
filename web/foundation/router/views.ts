import type { MediaKind } from "@/shared/catalog";
import type { ChatSeed, HeroSeed, StudioSeed, VideoTab } from "@/shared/navigation";

/** The views that carry nothing but their kind. */
export const PLAIN_KINDS = [
  "library",
  "projects",
  "notes",
  "tasks",
  "transcribe",
  "arena",
  "slides",
  "track",
  "assistants",
  "solve",
  "docs",
  "media",
] as const;

/** The views that show a chat: `id` is null until the service has created it. */
interface OfChat<Seed = never> {
  id: string | null;
  seed?: Seed;
}

interface ViewFields extends Record<(typeof PLAIN_KINDS)[number], unknown> {
  chat: OfChat<ChatSeed>;
  studio: OfChat<StudioSeed> & { media: Exclude<MediaKind, "video"> };
  video: OfChat<StudioSeed> & { tab: VideoTab; hero?: string; job?: string };
  code: OfChat;
  /** `q` is the request that a new site starts from. */
  sites: OfChat & { q?: string };
  heroes: { seed?: HeroSeed };
}

export type ViewKind = keyof ViewFields;

/** What the main window shows. A new instance key `k` makes the screen start afresh. */
export type ViewState<Kind extends ViewKind = ViewKind> = {
  [K in Kind]: { kind: K; k?: string } & ViewFields[K];
}[Kind];

/** Views with the same key share one mounted screen. */
export function viewKey(view: ViewState): string {
  switch (view.kind) {
    case "chat":
    case "code":
    case "sites":
      return `${view.kind}:${view.k ?? view.id ?? ""}`;
    case "studio":
      return `studio:${view.k ?? view.media}`;
    case "video":
    case "heroes":
      return `${view.kind}:${view.k}`;
    default:
      return view.kind;
  }
}
