import { currentToken } from "@/shared/service";
import { fetchHeroes } from "./api";
import type { Hero } from "./types";

const FRESH_MS = 60_000;

/** It belongs to the session of its token, and ends with it. */
let heroesCache: { token: string | null; loadedAt: number; heroes: Hero[] } | null = null;
let timesCleared = 0;

export function clearHeroesCache(): void {
  heroesCache = null;
  timesCleared++;
}

/** The saved heroes, from the cache while it is fresh. A failure is thrown, and not remembered. */
export async function fetchHeroList(force = false): Promise<Hero[]> {
  const token = currentToken();
  if (heroesCache?.token !== token) heroesCache = null;
  if (!force && heroesCache && Date.now() - heroesCache.loadedAt < FRESH_MS) return heroesCache.heroes;

  const clearedBefore = timesCleared;
  const reply = await fetchHeroes();
  // A list asked for before a save or a deletion must not stand for the one after it.
  if (clearedBefore === timesCleared) heroesCache = { token, loadedAt: Date.now(), heroes: reply.heroes };
  return reply.heroes;
}

/** Never fails: a failure gives an empty list. For what the heroes only help with, never for a list of them. */
export const loadHeroes = (force = false): Promise<Hero[]> => fetchHeroList(force).catch(() => []);
