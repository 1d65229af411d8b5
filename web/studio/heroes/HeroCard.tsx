import { IconEdit, IconImage, IconMic, IconVideo } from "@/shared/icons";
import { Button, IconButton } from "@/shared/ui";
import { HeroPortrait } from "./HeroPortrait";
import type { Hero } from "./types";

interface HeroCardProps {
  hero: Hero;
  onEdit: (hero: Hero) => void;
  onImage: (hero: Hero) => void;
  onVideo: (hero: Hero) => void;
}

export function HeroCard({ hero, onEdit, onImage, onVideo }: HeroCardProps) {
  return (
    <article className="card hero-card">
      <button type="button" aria-label={`Открыть героя ${hero.name}`} onClick={() => onEdit(hero)}>
        <HeroPortrait hero={hero} />
      </button>
      <div className="hstack wrap">
        <b className="ellipsis">{hero.name}</b>
        <span className="tag">{hero.kind === "drawn" ? "придуман" : "по фото"}</span>
        {hero.voice && (
          <span className="tag" title="У героя свой голос">
            <IconMic size={11} />
            голос
          </span>
        )}
      </div>
      {hero.look && <p className="muted small">{hero.look}</p>}
      <footer className="hstack">
        <Button size="sm" icon={<IconImage size={14} />} onClick={() => onImage(hero)}>
          Картинка
        </Button>
        <Button size="sm" icon={<IconVideo size={14} />} onClick={() => onVideo(hero)}>
          Ролик
        </Button>
        <IconButton label="Изменить" onClick={() => onEdit(hero)}>
          <IconEdit />
        </IconButton>
      </footer>
    </article>
  );
}
