import { useState } from "react";
import { errorText, friendlyError } from "@/shared/errors";
import { IconLock, IconPlus, IconUser } from "@/shared/icons";
import type { HeroSeed } from "@/shared/navigation";
import { Button, EmptyState, LoadView, Placeholder, ViewBody, ViewHeader } from "@/shared/ui";
import { HeroCard } from "./HeroCard";
import { HeroEditor } from "./HeroEditor";
import type { Hero } from "./types";
import { useHeroesPage } from "./useHeroesPage";
import "./heroes.css";

interface HeroesViewProps {
  /** Opens the page with the editor of a new hero. */
  seed?: HeroSeed;
  onImage: (hero: Hero) => void;
  onVideo: (hero: Hero) => void;
}

export function HeroesView({ seed, onImage, onVideo }: HeroesViewProps) {
  const page = useHeroesPage(seed);
  const { editing } = page;
  const needsLogin = page.data?.login;
  const data = needsLogin ? undefined : page.data;
  const hasHeroes = data && data.heroes.length > 0;
  const newHero = { variant: "primary", icon: <IconPlus size={14} />, onClick: () => page.edit(null) } as const;
  // The editor of the first hero takes the place of the button that opened it, so the button, shown again, takes the
  // focus back.
  const [hasEdited, setHasEdited] = useState(false);
  if (editing && !hasEdited) setHasEdited(true);

  return (
    <section className="view">
      <ViewHeader title="Мои герои" sub="Одинаковые герои во всех картинках и роликах">
        {hasHeroes && (
          <Button {...newHero} disabled={data.heroes.length >= data.max}>
            Новый герой
          </Button>
        )}
      </ViewHeader>
      <ViewBody>
        <p className="muted heroes-lead">
          Один раз создайте героя - по фото или по описанию, и он будет выглядеть одинаково во всех картинках и роликах.
          Нейросеть нарисует его со всех сторон, а голос героя прозвучит в его репликах в «Режиссёре».
        </p>
        <LoadView
          loaded={page.loaded}
          placeholder={<Placeholder shape="tiles" count={3} className="heroes-grid" />}
          icon={<IconUser />}
          failureText={(error) => (errorText(error).trim() ? friendlyError(error) : "Не удалось загрузить героев")}
        >
          {(reply) =>
            reply.login ? (
              <EmptyState
                icon={<IconLock />}
                title="Герои - после входа по почте"
                text="Сохранённые герои привязаны к аккаунту: войдите по почте в настройках, и они появятся здесь и на сайте."
              />
            ) : (
              <>
                {reply.heroes.length === 0 && !editing && (
                  <EmptyState
                    icon={<IconUser />}
                    title="Пока ни одного героя"
                    text="Загрузите 1-3 фото человека или опишите персонажа словами: «рыжий кот-детектив в плаще», «девушка-бариста с синими волосами». Дальше он будет одинаковым в каждой сцене."
                  >
                    <Button {...newHero} autoFocus={hasEdited}>
                      Создать героя
                    </Button>
                  </EmptyState>
                )}
                {reply.heroes.length > 0 && (
                  <div className="card-grid heroes-grid">
                    {reply.heroes.map((hero) => (
                      <HeroCard key={hero.id} hero={hero} onEdit={page.edit} onImage={onImage} onVideo={onVideo} />
                    ))}
                  </div>
                )}
                <small className="muted">
                  Сохранено {reply.heroes.length} из {reply.max}. Фото героев видите только вы. Удалите героя - фото
                  удалятся насовсем.
                </small>
              </>
            )
          }
        </LoadView>
      </ViewBody>
      {data && editing && (
        <HeroEditor data={data} {...editing} onClose={page.closeEditor} onSaved={page.saved} onRemove={page.remove} />
      )}
    </section>
  );
}
