import { useLoad } from "@/shared/hooks";
import { IconCheck, IconUser } from "@/shared/icons";
import { Chip, FailureState, Field } from "@/shared/ui";
import { fetchHeroList, HeroPortrait, openHeroesPage } from "@/studio";
import { MAX_SERIES_HEROES } from "./episodes";

export function HeroToggles({ chosen, onChange }: { chosen: string[]; onChange: (ids: string[]) => void }) {
  const loaded = useLoad(() => fetchHeroList(true));
  const heroes = loaded.data;
  const label = (
    <>
      Герои сериала <span className="tag">до {MAX_SERIES_HEROES}, одинаковые во всех сериях</span>
    </>
  );
  if (!heroes) {
    return (
      <Field group label={label}>
        {loaded.error ? (
          <div className="vt-part-state">
            <FailureState error={loaded.error} icon={<IconUser />} onRetry={loaded.reload} />
          </div>
        ) : (
          <p className="muted small">Загружаю героев…</p>
        )}
      </Field>
    );
  }

  const hint =
    heroes.length > 0
      ? "Без героев нейросеть придумает персонажей сама, но выглядеть от серии к серии они будут по-разному."
      : "Создайте героев в «Моих героях» - по фото или по описанию, и они будут одинаковыми во всех сериях.";
  return (
    <Field group label={label} hint={hint}>
      <div className="hstack wrap ser-heroes">
        {heroes.map((hero) => {
          const isChosen = chosen.includes(hero.id);
          return (
            <Chip
              key={hero.id}
              className="ser-hero"
              on={isChosen}
              disabled={!isChosen && chosen.length >= MAX_SERIES_HEROES}
              onClick={() => onChange(isChosen ? chosen.filter((id) => id !== hero.id) : [...chosen, hero.id])}
            >
              <HeroPortrait hero={hero} />
              {hero.name}
              {isChosen && <IconCheck size={14} />}
            </Chip>
          );
        })}
        <Chip className="ser-add" onClick={() => openHeroesPage()}>
          <IconUser size={14} />
          Новый герой
        </Chip>
      </div>
    </Field>
  );
}
