import { lazy } from "react";
import type { Mount, ScreenProps } from "./types";

const HeroesScreen = lazy(async () => {
  const { HeroesView, heroImageSeed } = await import("@/studio");
  return {
    default: ({ view, nav }: ScreenProps<"heroes">) => (
      <HeroesView
        seed={view.seed}
        onImage={(hero) => nav.openStudio("image", heroImageSeed(hero))}
        onVideo={(hero) => nav.openDirector(hero.id)}
      />
    ),
  };
});

export const mount: Mount = { screens: { heroes: HeroesScreen } };
