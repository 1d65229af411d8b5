import { useEffect } from "react";
import { stopVoicePreview } from "@/shared/audio";
import { useAction } from "@/shared/hooks";
import { IconTrash } from "@/shared/icons";
import type { HeroSeed } from "@/shared/navigation";
import { Button, ErrorLine, Field, Input, Modal, Segmented } from "@/shared/ui";
import { StudioField } from "../controls/fields";
import { canSave, startDraft } from "./draft";
import { HeroDescription } from "./HeroDescription";
import { HeroPhotos } from "./HeroPhotos";
import { HeroSheet } from "./HeroSheet";
import { HeroVoicePicker } from "./HeroVoicePicker";
import type { Hero, HeroesReply } from "./types";
import { useHeroEditor } from "./useHeroEditor";
import "./editor.css";

const KINDS = [
  ["person", "По фото"],
  ["drawn", "Придумать"],
] as const;

interface HeroEditorProps {
  data: HeroesReply;
  /** Null for a new one. */
  hero: Hero | null;
  seed?: HeroSeed;
  onClose: () => void;
  onSaved: (hero: Hero) => void;
  onRemove: (hero: Hero) => Promise<void>;
}

export function HeroEditor({ data, hero, seed, onClose, onSaved, onRemove }: HeroEditorProps) {
  const editor = useHeroEditor(hero, () => startDraft(hero, seed, data.styles), onSaved);
  const [remove, isRemoving] = useAction(onRemove);
  const { draft, edit } = editor;
  const busy = editor.busy || isRemoving;
  const isDrawn = draft.kind === "drawn";
  const saveLabel = hero ? "Сохранить" : "Сохранить героя";
  useEffect(() => stopVoicePreview, []);

  const footer = (
    <>
      <ErrorLine e={editor.error} />
      {hero && (
        <Button variant="danger-ghost" icon={<IconTrash size={14} />} disabled={busy} onClick={() => remove(hero)}>
          Удалить
        </Button>
      )}
      <span className="grow" />
      <Button variant="ghost" disabled={busy} onClick={onClose}>
        Отмена
      </Button>
      <Button variant="primary" disabled={busy || !canSave(draft)} onClick={editor.save}>
        {editor.isSaving ? "Сохраняю…" : saveLabel}
      </Button>
    </>
  );

  return (
    <Modal
      className="hero-editor"
      label={hero ? `Герой ${hero.name}` : "Новый герой"}
      title={hero?.name || "Новый герой"}
      footer={footer}
      busy={busy}
      onClose={onClose}
    >
      {!hero && <Segmented items={KINDS} value={draft.kind} disabled={busy} onChange={editor.switchKind} />}
      <Field
        label="Имя"
        hint={`По имени героя зовут в «Режиссёре»: «@${draft.name.trim() || "Имя"} заходит в кофейню»`}
      >
        <Input
          autoFocus={!hero}
          maxLength={40}
          placeholder={isDrawn ? "Например, Кот Барсик" : "Например, Аня"}
          value={draft.name}
          onChange={(name) => edit({ name })}
        />
      </Field>
      {isDrawn ? <HeroDescription editor={editor} styles={data.styles} /> : <HeroPhotos editor={editor} />}
      <StudioField label="Образ и одежда" hint="необязательно">
        <Input
          aria-label="Образ и одежда"
          maxLength={300}
          placeholder="Всегда в синей джинсовой куртке и белых кроссовках"
          value={draft.note}
          onChange={(note) => edit({ note })}
        />
      </StudioField>
      <HeroSheet editor={editor} credits={data.sheetCredits} />
      <Field
        group
        label="Голос героя"
        hint="В «Режиссёре» реплики героя прозвучат этим голосом. Свой голос можно записать в «Режиссёре» - «Мой голос»."
      >
        <HeroVoicePicker data={data} value={draft.voice} onChange={(voice) => edit({ voice })} />
      </Field>
      <small className="muted">Загружайте только свои фото или фото людей, которые разрешили это</small>
    </Modal>
  );
}
