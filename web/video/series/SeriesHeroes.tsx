import { useAction } from "@/shared/hooks";
import { IconClose, IconMic, IconPlus } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { Chip, IconButton } from "@/shared/ui";
import { HeroPicker, openHeroesPage } from "@/studio";
import type { Series } from "./api";
import { MAX_SERIES_HEROES } from "./episodes";

export function SeriesHeroes({ series, onChange }: { series: Series; onChange: (ids: string[]) => Promise<void> }) {
  // A change sends the whole list, so a second one made from the old list would undo the first.
  const [change, isSaving] = useAction(onChange);
  const { heroes, extras = [] } = series;
  const ids = heroes.map(({ id }) => id);
  return (
    <>
      <div className="hstack wrap ser-heroes">
        {heroes.map(({ id, name, img, voice }) => (
          <span key={id} className="chip ser-hero">
            {img && <img src={mediaUrl(img)} alt="" />}
            {name}
            {Boolean(voice) && <IconMic size={13} />}
            <IconButton
              label={`Убрать ${name} из сериала`}
              title="Убрать из сериала"
              disabled={isSaving}
              onClick={() => change(ids.filter((other) => other !== id))}
            >
              <IconClose size={12} />
            </IconButton>
          </span>
        ))}
        {heroes.length < MAX_SERIES_HEROES && (
          <HeroPicker
            className="ser-add"
            picked={ids}
            disabled={isSaving}
            onPick={({ id }) => !ids.includes(id) && change([...ids, id])}
          />
        )}
        {extras.map(({ name, desc }) => (
          <Chip
            key={name}
            className="ser-add"
            title={`Создайте героя, чтобы ${name} был одинаковым во всех сериях: ${desc}`}
            onClick={() => openHeroesPage({ name, desc })}
          >
            <IconPlus size={13} />
            {name}
          </Chip>
        ))}
      </div>
      {extras.length > 0 && (
        <p className="muted small">
          В истории есть ещё персонажи - создайте их героями, чтобы они не менялись от серии к серии, и добавьте в
          сериал.
        </p>
      )}
    </>
  );
}
