import { useEffect, useState } from "react";
import { confirmDialog } from "@/shared/desktop";
import { type ErrorInfo, errorInfo } from "@/shared/errors";
import { useAction, useLatest, useLoad } from "@/shared/hooks";
import { IconPlus, IconTrash, IconUser } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { countText } from "@/shared/text";
import { Button, ErrorLine, FailureState, IconButton, StaleNotice } from "@/shared/ui";
import { type Hero, HeroPortrait } from "@/studio";
import type { CastMember, MainHero } from "../types";
import { deleteHero, listHeroes } from "./api";
import { CastEntry } from "./CastEntry";
import { isInCast, MAX_CAST } from "./cast";
import { NewHeroForm } from "./NewHeroForm";
import { useNewHero } from "./useNewHero";
import "./cast.css";

interface CastPickerProps {
  hero: MainHero | null;
  cast: readonly CastMember[];
  disabled?: boolean;
  /** A hero joins or leaves the cast; null removes them all. */
  onPick: (hero: Hero | null) => void;
  /** Whether a picture is on its way or a hero is being saved. Must keep its identity. */
  onBusy: (isBusy: boolean) => void;
}

const heroDetails = ({ look, refs, voice }: Hero) => `${look || `${refs.length} фото`}${voice ? " · свой голос" : ""}`;

export function CastPicker({ hero, cast, disabled, onPick, onBusy }: CastPickerProps) {
  const saved = useLoad(listHeroes);
  const [error, setError] = useState<ErrorInfo | null>(null);
  const latestCast = useLatest(cast);

  function replaceSaved(id: string, ...added: Hero[]) {
    saved.update((list) => ({ ...list, heroes: [...added, ...list.heroes.filter((other) => other.id !== id)] }));
  }

  const form = useNewHero(setError, (made) => {
    replaceSaved(made.id, made);
    onPick(made);
  });

  useEffect(() => {
    onBusy(form.isBusy);
    return () => onBusy(false);
  }, [form.isBusy, onBusy]);

  const [remove] = useAction(
    async (doomed: Hero) => {
      const question = `Удалить героя «${doomed.name}»? Его фото удалятся насовсем.`;
      if (!(await confirmDialog(question, { ok: "Удалить", danger: true }))) return;
      setError(null);
      await deleteHero(doomed.id);
      replaceSaved(doomed.id);
      if (isInCast(latestCast.current, doomed)) onPick(doomed);
    },
    (thrown) => setError(errorInfo(thrown)),
  );

  if (!saved.data) {
    if (!saved.error) return <p className="muted small">Загружаю ваших героев…</p>;
    return (
      <div className="vt-part-state">
        <FailureState error={saved.error} icon={<IconUser />} onRetry={saved.reload} />
      </div>
    );
  }

  const { heroes, max } = saved.data;
  const isLocked = disabled || form.isBusy;
  const unsavedPicture = cast.length === 0 && hero?.refs[0];

  return (
    <div className="vt-rows">
      <StaleNotice error={saved.error} onRetry={saved.reload} />
      <ul className="vt-cast-list" aria-label="Герои ролика">
        <CastEntry
          picture={<IconUser />}
          name="Без героев"
          checked={!hero}
          disabled={isLocked || !hero}
          onToggle={() => onPick(null)}
        />
        {unsavedPicture && (
          <CastEntry
            picture={<img src={mediaUrl(unsavedPicture)} alt="" />}
            name="Герой этого ролика"
            details="не сохранён"
            checked
            disabled
          />
        )}
        {heroes.map((entry) => (
          <CastEntry
            key={entry.id}
            picture={<HeroPortrait hero={entry} />}
            name={entry.name}
            details={heroDetails(entry)}
            checked={isInCast(cast, entry)}
            disabled={isLocked || (cast.length >= MAX_CAST && !isInCast(cast, entry))}
            onToggle={() => onPick(entry)}
          >
            <IconButton
              label={`Удалить героя ${entry.name}`}
              title="Удалить"
              className="danger"
              disabled={isLocked}
              onClick={() => remove(entry)}
            >
              <IconTrash size={14} />
            </IconButton>
          </CastEntry>
        ))}
      </ul>
      {form.draft && <NewHeroForm form={form} draft={form.draft} />}
      {!form.draft && heroes.length < max && (
        <Button size="sm" icon={<IconPlus size={14} />} disabled={disabled} onClick={form.open}>
          Новый герой
        </Button>
      )}
      {!form.draft && heroes.length >= max && (
        <p className="muted small">
          Сохранено {countText(max, "герой", "героя", "героев")} - удалите ненужного, чтобы добавить нового
        </p>
      )}
      <ErrorLine e={error} />
      <p className="muted small">Загружайте только свои фото или фото людей, которые разрешили это</p>
    </div>
  );
}
