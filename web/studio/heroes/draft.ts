import type { HeroSeed } from "@/shared/navigation";
import { heroPhotos } from "./references";
import type { Hero, SheetRequest } from "./types";
import { heroVoiceKey, parseHeroVoice } from "./voice";

export const MAX_PHOTOS = 3;
const MAX_SAVED_REFS = 3;
const LEAST_DESCRIPTION = 8;
const DEFAULT_STYLE = "3D-мультфильм";

/** The editor's fields. */
export interface HeroDraft extends Pick<Hero, "kind" | "name" | "sheet" | "look" | "note"> {
  photos: string[];
  desc: string;
  style: string;
  /** As `heroVoiceKey` writes it. */
  voice: string;
}

export function startDraft(hero: Hero | null, seed: HeroSeed | undefined, styles: readonly string[]): HeroDraft {
  const description = hero ? hero.kind === "drawn" && hero.look : seed?.desc;
  return {
    kind: hero?.kind ?? (description ? "drawn" : "person"),
    name: hero?.name ?? seed?.name ?? "",
    photos: hero ? heroPhotos(hero) : [],
    desc: description || "",
    style: styles.includes(DEFAULT_STYLE) ? DEFAULT_STYLE : (styles[0] ?? ""),
    sheet: hero?.sheet ?? null,
    look: hero?.look ?? "",
    note: hero?.note ?? "",
    voice: heroVoiceKey(hero?.voice),
  };
}

export const canDraw = ({ kind, photos, desc }: HeroDraft) =>
  kind === "person" ? photos.length > 0 : desc.trim().length >= LEAST_DESCRIPTION;

export const canSave = ({ name, kind, photos, sheet }: HeroDraft) =>
  name.trim() !== "" && (sheet !== null || (kind === "person" && photos.length > 0));

export const sheetRequest = ({ kind, photos, desc, style, note }: HeroDraft): SheetRequest =>
  kind === "person" ? { refs: photos, note } : { desc, style, note };

export function fieldsToSave(
  { name, kind, photos, sheet, note, look, voice }: HeroDraft,
  isNew: boolean,
): Omit<Hero, "id"> {
  // Photos added before the switch to "Придумать" are out of sight, and show someone else.
  const ownPhotos = isNew && kind === "drawn" ? [] : photos;
  const refs = (sheet ? [sheet, ...ownPhotos] : ownPhotos).slice(0, MAX_SAVED_REFS);
  return { name: name.trim(), refs, sheet, note, look, voice: parseHeroVoice(voice), kind };
}
