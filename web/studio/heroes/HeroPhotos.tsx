import { IconPlus } from "@/shared/icons";
import { Field } from "@/shared/ui";
import { Thumbnail } from "../controls/attachments";
import { MAX_PHOTOS } from "./draft";
import type { HeroEditorState } from "./useHeroEditor";

export function HeroPhotos({ editor }: { editor: HeroEditorState }) {
  const { draft, busy, uploadPercent } = editor;
  return (
    <Field
      group
      label="Фото или короткое видео"
      hint="1-3 фото, лицо хорошо видно. Можно видео на несколько секунд - возьмём из него лучшие кадры."
    >
      <div className="hstack hero-photos">
        {draft.photos.map((url, position) => (
          <Thumbnail
            key={url}
            url={url}
            alt={`Фото ${position + 1}`}
            disabled={busy}
            onRemove={() => editor.removePhoto(position)}
          />
        ))}
        {draft.photos.length < MAX_PHOTOS && (
          <button type="button" className="hero-add" disabled={busy} onClick={editor.addPhotos}>
            {uploadPercent === null && <IconPlus />}
            {uploadPercent === null ? "Добавить" : `Загружаю… ${uploadPercent}%`}
          </button>
        )}
      </div>
    </Field>
  );
}
