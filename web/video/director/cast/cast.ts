import { folded } from "@/shared/text";
import { type Hero, heroRefs } from "@/studio";
import type { CastMember, DirectorOptions, DirectorScene } from "../types";

export const MAX_CAST = 3;

function toCastMember(hero: Hero): CastMember {
  const { id, name, note, look, voice } = hero;
  return {
    id,
    name,
    refs: heroRefs(hero, Number.POSITIVE_INFINITY),
    ...(note && { note }),
    ...(look && { look }),
    ...(voice && { voice }),
  };
}

export const isInCast = (cast: readonly CastMember[], hero: Hero) => cast.some(({ id }) => id === hero.id);

/** Adds those that are not in it yet, as far as there is room. */
export function joinCast(cast: readonly CastMember[], heroes: readonly Hero[]): CastMember[] {
  return [...cast, ...heroes.filter((hero) => !isInCast(cast, hero)).map(toCastMember)].slice(0, MAX_CAST);
}

export function toggleInCast(cast: readonly CastMember[], hero: Hero): CastMember[] {
  return isInCast(cast, hero) ? cast.filter(({ id }) => id !== hero.id) : joinCast(cast, [hero]);
}

export function withCast(options: DirectorOptions, cast: CastMember[]): DirectorOptions {
  const [first] = cast;
  if (!first) return { ...options, cast: null, hero: null, myHero: null };
  return { ...options, cast, hero: { refs: first.refs, ...(first.note && { note: first.note }) }, myHero: first.id };
}

/** A scene names heroes by their places in the cast, and those shift when the cast changes. */
export function recastScene(scene: DirectorScene, from: readonly CastMember[], to: readonly CastMember[]) {
  const newPlace = (place: number) => to.findIndex(({ id }) => id === from[place]?.id);
  // A hero who has no place is the main one, and whoever now leads the cast takes over.
  const places = scene.hero && !scene.who?.length && to.length > 0 ? [0] : (scene.who ?? []).map(newPlace);
  const who = places.filter((place) => place >= 0).sort((a, b) => a - b);
  const speaker = typeof scene.speaker === "number" ? newPlace(scene.speaker) : -1;
  return { ...scene, who, hero: who.length > 0, speaker: speaker >= 0 ? speaker : null };
}

/** The heroes whom the idea calls by their whole name: "@Котик" does not call Кот. */
export function mentionedHeroes(idea: string, heroes: readonly Hero[]): Hero[] {
  const text = folded(idea);
  const afterEachAt = [...text.matchAll(/@/g)].map(({ index }) => text.slice(index + 1));
  return heroes.filter((hero) => {
    const name = folded(hero.name);
    return afterEachAt.some((rest) => rest.startsWith(name) && !/^[\p{L}\p{N}]/u.test(rest.slice(name.length)));
  });
}
