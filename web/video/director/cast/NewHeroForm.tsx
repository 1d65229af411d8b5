import { IconClose, IconImage } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { Button, Field, IconButton, Input } from "@/shared/ui";
import { type HeroDraft, MAX_HERO_PHOTOS, type NewHero } from "./useNewHero";

const WISH_PLACEHOLDER = "Пожелание к образу (необязательно): например, всегда в синей куртке";

export function NewHeroForm({ form, draft }: { form: NewHero; draft: HeroDraft }) {
  const { isBusy, isSaving, uploadPercent, change } = form;
  const { name, note, refs } = draft;
  return (
    <div className="vt-inset">
      <Field label="Имя героя">
        <Input value={name} maxLength={40} placeholder="Например: Анна" onChange={(name) => change({ name })} />
      </Field>
      <div className="hstack wrap">
        {refs.map((url, index) => (
          <span key={url} className="vt-cast-photo">
            <img src={mediaUrl(url)} alt={`Фото героя ${index + 1}`} />
            <IconButton
              label="Убрать фото"
              disabled={isBusy}
              onClick={() => change({ refs: refs.toSpliced(index, 1) })}
            >
              <IconClose size={12} />
            </IconButton>
          </span>
        ))}
        {refs.length < MAX_HERO_PHOTOS && (
          <Button icon={<IconImage size={14} />} disabled={isBusy} onClick={form.addPictures}>
            {uploadPercent === null ? "Фото или видео" : `Загружаю… ${uploadPercent}%`}
          </Button>
        )}
      </div>
      <Input
        value={note}
        maxLength={300}
        aria-label={WISH_PLACEHOLDER}
        placeholder={WISH_PLACEHOLDER}
        onChange={(note) => change({ note })}
      />
      <div className="hstack">
        <Button busy={isSaving} disabled={isBusy || !name.trim() || refs.length === 0} onClick={form.save}>
          {isSaving ? "Сохраняю…" : "Сохранить героя"}
        </Button>
        <Button variant="ghost" disabled={isBusy} onClick={form.cancel}>
          Отмена
        </Button>
      </div>
      <p className="muted small">
        1-3 фото человека или короткое видео с ним - возьмём из него чёткие кадры. Бесплатно. Придумать героя по
        описанию - в «Моих героях».
      </p>
    </div>
  );
}
