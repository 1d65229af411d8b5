import type { StudioSeed } from "@/shared/navigation";
import type { Attachment } from "@/shared/service";
import type { Hero } from "./types";

export function heroPromptText({ name, look, note }: Hero): string {
  return `«${name}» - тот же герой, что на фото-референсах${look ? `: ${look}` : ""}${note ? `. ${note}` : ""}.`;
}

export const heroPhotos = ({ refs, sheet }: Hero) => refs.filter((url) => url !== sheet);

/** At most `count` pictures, the sheet first. */
export function heroRefs(hero: Hero, count: number): string[] {
  return (hero.sheet ? [hero.sheet, ...heroPhotos(hero)] : hero.refs).slice(0, Math.max(0, count));
}

export function heroRefAttachments({ name }: Hero, urls: readonly string[]): Attachment[] {
  return urls.map((url, index) => ({ name: `${name}-${index + 1}.jpg`, type: "image/jpeg", url, size: 0 }));
}

/** How the image studio opens for a picture with this hero. */
export function heroImageSeed(hero: Hero): StudioSeed {
  const atts = heroRefAttachments(hero, heroRefs(hero, 4));
  return { model: "nano-banana-2-lite", atts, prompt: `${heroPromptText(hero)}\n`, hero: hero.id };
}

/** What a hero changes in the form of a generation tool. */
interface HeroFields {
  prompt: string;
  pictures: Attachment[];
  /** The ids that the picker marks. */
  heroes: string[];
}

/**
 * Brings a hero into a form that takes `limit` pictures; null when there is no room. A hero chosen again replaces its
 * own pictures, and is not introduced twice.
 */
export function withHero({ prompt, pictures, heroes }: HeroFields, hero: Hero, limit: number): HeroFields | null {
  const kept = pictures.filter(({ url }) => url !== hero.sheet && !hero.refs.includes(url));
  const added = heroRefs(hero, limit - kept.length);
  if (added.length === 0) return null;
  return {
    prompt: prompt.includes(`«${hero.name}»`) ? prompt : `${heroPromptText(hero)}\n${prompt.trim() ? prompt : ""}`,
    pictures: [...kept, ...heroRefAttachments(hero, added)],
    heroes: heroes.includes(hero.id) ? heroes : [...heroes, hero.id],
  };
}
