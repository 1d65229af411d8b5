import { useRef } from "react";
import { useKeepInView, useLoad, useTakeFocus } from "@/shared/hooks";
import { IconCheck, IconPlus, IconUser } from "@/shared/icons";
import { cx, FailureState, moveFocusByArrow, Spinner } from "@/shared/ui";
import { fetchHeroList } from "./cache";
import { HeroPortrait } from "./HeroPortrait";
import type { Hero } from "./types";

interface HeroMenuProps {
  picked: readonly string[];
  up?: boolean;
  onPick: (hero: Hero) => void;
  onNew: () => void;
}

/** The open picker. It loads the heroes afresh each time. */
export function HeroMenu({ picked, up, onPick, onNew }: HeroMenuProps) {
  const loaded = useLoad(() => fetchHeroList(true));
  const heroes = loaded.data;
  const popover = useRef<HTMLDivElement>(null);
  useKeepInView(popover, up ? "top" : "bottom");
  useTakeFocus(popover);
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the arrow keys move between the heroes
    <div ref={popover} className={cx("popover hero-menu", up && "up")} tabIndex={-1} onKeyDown={moveFocusByArrow}>
      {!heroes && !loaded.error && (
        <p className="hstack muted">
          <Spinner />
          Загружаю…
        </p>
      )}
      {!heroes && Boolean(loaded.error) && (
        <FailureState error={loaded.error} icon={<IconUser />} onRetry={loaded.reload} />
      )}
      {heroes?.length === 0 && (
        <p className="muted small">
          Сохраните героя один раз - по фото или по описанию, и он будет выглядеть одинаково во всех картинках и
          роликах.
        </p>
      )}
      {heroes?.map((hero) => {
        const isPicked = picked.includes(hero.id);
        return (
          <button
            key={hero.id}
            type="button"
            className={cx("list-row", isPicked && "on")}
            aria-pressed={isPicked}
            onClick={() => onPick(hero)}
          >
            <HeroPortrait hero={hero} />
            <span className="hero-menu-text">
              <b className="ellipsis">{hero.name}</b>
              <small className="muted ellipsis">
                {hero.look || (hero.kind === "drawn" ? "Придуманный герой" : "По фото")}
              </small>
            </span>
            {isPicked && <IconCheck size={14} />}
          </button>
        );
      })}
      <button type="button" className="list-row" onClick={onNew}>
        <IconPlus size={14} />
        Новый герой
      </button>
    </div>
  );
}
