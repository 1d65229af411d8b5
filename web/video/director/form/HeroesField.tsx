import { Field, Input } from "@/shared/ui";
import { openHeroesPage } from "@/studio";
import { CastPicker } from "../cast/CastPicker";
import { MAX_CAST, toggleInCast } from "../cast/cast";
import type { HeroMode } from "../sceneModels";
import type { Director } from "../useDirector";

const HERO_MODE_HINTS: Record<HeroMode, string> = {
  none: "Эта модель не умеет снимать по фото - выберите другую видеомодель",
  keyframe: "Для сцены с героем сначала нарисуем кадр по его фото, потом оживим - это входит в цену сцены",
  refs: "Видеомодель получит фото героя и снимет его в каждой отмеченной сцене",
};

function WishInput({ hint, note = "", onChange }: { hint: string; note?: string; onChange: (note: string) => void }) {
  return <Input maxLength={300} aria-label={hint} placeholder={hint} value={note} onChange={onChange} />;
}

export function HeroesField({ director }: { director: Director }) {
  const { hero, model, changeCast } = director;
  const cast = director.options.cast ?? [];
  const setNote = (id: string, note: string) =>
    changeCast((now) => now.map((member) => (member.id === id ? { ...member, note } : member)));

  return (
    <Field group label={`Герои (необязательно, до ${MAX_CAST})`}>
      <p className="muted small">
        Отметьте сохранённых героев - они будут одинаковыми во всех сценах. В идее зовите их по имени: «@Аня заходит в
        кофейню». Герой со своим голосом сам говорит свои реплики.{" "}
        <button type="button" className="vt-link" onClick={() => openHeroesPage()}>
          Все герои и лист ракурсов
        </button>
      </p>
      <CastPicker
        hero={hero}
        cast={cast}
        onPick={(picked) => changeCast((now) => (picked ? toggleInCast(now, picked) : []))}
        onBusy={director.setCastBusy}
      />
      {cast.map(({ id, name, note }) => (
        <WishInput
          key={id}
          hint={`${name}: пожелание к образу в этом ролике (необязательно)`}
          note={note}
          onChange={(note) => setNote(id, note)}
        />
      ))}
      {hero && cast.length === 0 && (
        <WishInput
          hint="Пожелание к образу в этом ролике: например, в той же одежде, что на фото"
          note={hero.note}
          onChange={(note) => director.changeOptions({ hero: { ...hero, note } })}
        />
      )}
      {hero && model && (
        <p className={model.hero === "none" ? "err small" : "muted small"}>{HERO_MODE_HINTS[model.hero]}</p>
      )}
    </Field>
  );
}
