import type { PickedFile } from "@/shared/desktop";
import { api } from "@/shared/service";
import { clearHeroesCache, type Hero, uploadHeroPhotos } from "@/studio";
import { DIRECTOR_API } from "../api";

const HEROES = `${DIRECTOR_API}/heroes`;

export async function listHeroes(signal: AbortSignal): Promise<{ heroes: Hero[]; max: number }> {
  const { heroes, max } = await api<{ heroes?: Hero[]; max?: number }>(HEROES, { signal });
  return { heroes: heroes ?? [], max: max ?? 10 };
}

export const uploadPictures = (picked: PickedFile, onPercent: (percent: number) => void) =>
  uploadHeroPhotos(picked, onPercent, `${DIRECTOR_API}/hero`);

// These are the studio's heroes too, and mentions in an idea are looked up in its cache.
export async function saveHero(body: Pick<Hero, "name" | "refs" | "note">): Promise<Hero> {
  const { hero } = await api<{ hero?: Hero }>(HEROES, { body });
  clearHeroesCache();
  if (!hero) throw new Error("Не получилось сохранить");
  return hero;
}

export async function deleteHero(id: string): Promise<void> {
  await api(`${HEROES}?id=${encodeURIComponent(id)}`, { method: "DELETE" });
  clearHeroesCache();
}
