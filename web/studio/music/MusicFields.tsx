import type { ModelRecord } from "@/shared/catalog";
import { Input, Segmented, TextArea } from "@/shared/ui";
import { StudioField, StudioSwitch } from "../controls/fields";
import { FineOptions } from "./FineOptions";
import { isWide, type MusicMode, offersInstrumental, takesLyrics, takesStyle, withMode } from "./form";
import { OwnTrack } from "./OwnTrack";
import type { MusicFormState } from "./useMusicForm";
import { LyricsField, StyleField } from "./writtenFields";

const MAX_DESCRIPTION_LENGTH = 500;

const DESCRIPTION_LABELS: Record<MusicMode, string> = {
  simple: "О чём песня",
  custom: "Описание песни",
  track: "Описание (необязательно)",
};

function modesOf({ media }: ModelRecord): [MusicMode, string][] {
  const modes: [MusicMode, string][] = [["custom", "Свой текст"]];
  if (media?.lyrics !== "required") modes.unshift(["simple", "Просто"]);
  if (media?.inputs?.length) modes.push(["track", "Свой трек"]);
  return modes;
}

export function MusicFields({ music }: { music: MusicFormState }) {
  const { model, form, edit } = music;
  const { lyrics, versions = [], advanced, skin } = model.media ?? {};
  const descriptionLabel = lyrics === "none" ? "Описание музыки" : DESCRIPTION_LABELS[form.mode];

  return (
    <>
      {lyrics !== "none" && (
        <Segmented
          className="st-mode"
          label="Режим"
          items={modesOf(model)}
          value={form.mode}
          onChange={(mode) => edit(withMode(form, model, mode))}
        />
      )}
      {versions.length > 1 && (
        <StudioField label="Версия" hint={versions.find(([id]) => id === form.version)?.[2]}>
          <Segmented
            label="Версия"
            items={versions.map(([id, label]) => [id, label])}
            value={form.version ?? ""}
            onChange={(version) => edit({ version })}
          />
        </StudioField>
      )}
      {form.mode === "track" && <OwnTrack music={music} />}
      <StudioField label={descriptionLabel} hint={`${form.description.length}/${MAX_DESCRIPTION_LENGTH}`}>
        <TextArea
          aria-label={descriptionLabel}
          rows={isWide(form) ? 3 : 6}
          maxLength={MAX_DESCRIPTION_LENGTH}
          placeholder={skin?.placeholder || "Песня о…"}
          value={form.description}
          onChange={(description) => edit({ description })}
        />
      </StudioField>
      {takesLyrics(form) && <LyricsField music={music} />}
      {takesStyle(form, model) && <StyleField music={music} />}
      {advanced && isWide(form) && (
        <StudioField label="Название">
          <Input
            aria-label="Название"
            placeholder="Необязательно"
            value={form.title ?? ""}
            onChange={(title) => edit({ title })}
          />
        </StudioField>
      )}
      {offersInstrumental(form, model) && (
        <StudioSwitch on={Boolean(form.instrumental)} onChange={(instrumental) => edit({ instrumental })}>
          Без вокала
        </StudioSwitch>
      )}
      {advanced && <FineOptions form={form} edit={edit} />}
    </>
  );
}
