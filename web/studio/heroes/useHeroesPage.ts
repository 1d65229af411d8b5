import { useState } from "react";
import { confirmDialog } from "@/shared/desktop";
import { errorText } from "@/shared/errors";
import { toast } from "@/shared/events";
import { useLoad } from "@/shared/hooks";
import type { HeroSeed } from "@/shared/navigation";
import { deleteHero, fetchHeroes } from "./api";
import { clearHeroesCache } from "./cache";
import type { Hero } from "./types";

/** Whom the editor is open for: a saved hero, or a new one that may start from a seed. */
interface Editing {
  hero: Hero | null;
  seed?: HeroSeed;
}

export function useHeroesPage(seed: HeroSeed | undefined) {
  const loaded = useLoad(fetchHeroes);
  const { update } = loaded;
  const [editing, setEditing] = useState<Editing | null>(seed ? { hero: null, seed } : null);

  function closeWithList(change: (others: Hero[]) => Hero[], { id }: Hero) {
    clearHeroesCache();
    update((reply) => ({ ...reply, heroes: change(reply.heroes.filter((hero) => hero.id !== id)) }));
    setEditing(null);
  }

  function saved(hero: Hero) {
    closeWithList((others) => [hero, ...others], hero);
    toast(editing?.hero ? "Сохранено" : `Герой «${hero.name}» сохранён`);
  }

  async function remove(hero: Hero) {
    const question = `Удалить героя «${hero.name}»? Его фото удалятся насовсем.`;
    if (!(await confirmDialog(question, { ok: "Удалить", danger: true }))) return;
    try {
      await deleteHero(hero.id);
    } catch (thrown) {
      return toast(errorText(thrown) || "Не получилось удалить");
    }
    closeWithList((others) => others, hero);
    toast("Герой удалён");
  }

  return {
    loaded,
    data: loaded.data,
    editing,
    edit: (hero: Hero | null) => setEditing({ hero }),
    closeEditor: () => setEditing(null),
    saved,
    remove,
  };
}
