import { type HeroSeed, requestCommand } from "@/shared/navigation";

/** With a seed the page opens with the editor of a new hero. */
export const openHeroesPage = (seed?: HeroSeed) => requestCommand("heroes", seed);
