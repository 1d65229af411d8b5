import { Button, Chip, Field, Input, Segmented } from "@/shared/ui";
import { AspectPicker, MoreSettings, StudioField, StudioSwitch } from "@/studio";
import { ChoiceField } from "../kit";
import { hasSoundSwitch, offeredLengths, parseSeed, randomSeed } from "./form";
import { STUDIO_CAMERA_MOVES } from "./texts";
import type { VideoFormState } from "./useVideoForm";

const ALWAYS_WITH_SOUND = "со звуком";

function SoundLine({ model, form, edit }: VideoFormState) {
  const { resolution: fixedTag, resolutions } = model.media ?? {};
  const hasSwitch = hasSoundSwitch(model);
  return (
    <div className="hstack vs-sound">
      {fixedTag && !resolutions?.length && <span className="tag">{fixedTag}</span>}
      {hasSwitch && (
        <StudioSwitch on={form.audio !== false} onChange={(audio) => edit({ audio })}>
          Звук и речь
        </StudioSwitch>
      )}
      {!hasSwitch && fixedTag !== ALWAYS_WITH_SOUND && <span className="tag">без звука</span>}
    </div>
  );
}

function ExtraOptions({ model: { media }, form, params, edit }: VideoFormState) {
  if (!media?.seed && !media?.negative) return null;
  const count = [params.seed, params.negative].filter((option) => option !== undefined).length;
  return (
    <MoreSettings title="Ещё настройки" count={count}>
      {media.seed && (
        <StudioField label="Сид" hint="одинаковый сид и промпт - похожий результат">
          <div className="hstack">
            <Input
              aria-label="Сид"
              inputMode="numeric"
              placeholder="случайный"
              value={String(form.seed ?? "")}
              onChange={(typed) => edit({ seed: parseSeed(typed) })}
            />
            <Button onClick={() => edit({ seed: randomSeed() })}>Случайный</Button>
          </div>
        </StudioField>
      )}
      {media.negative && (
        <Field label="Чего не должно быть в кадре">
          <Input
            placeholder="размытие, искажения, текст"
            value={form.negative ?? ""}
            onChange={(negative) => edit({ negative })}
          />
        </Field>
      )}
    </MoreSettings>
  );
}

export function OptionFields(video: VideoFormState) {
  const { model, form, edit } = video;
  const { modes = [], aspects = [], resolutions = [] } = model.media ?? {};
  const lengths = offeredLengths(model.media, form.pictureMode);
  // A clip that starts from a frame takes its shape.
  const hasFirstFrame = form.pictureMode === "frames" && form.pictures.length > 0;

  return (
    <>
      {modes.length > 1 && (
        <ChoiceField
          label="Режим"
          hint={modes.find(([id]) => id === form.mode)?.[2]}
          items={modes.map(([id, label]) => [id, label])}
          value={form.mode ?? ""}
          onChange={(mode) => edit({ mode })}
        />
      )}
      <Field group label="Камера">
        <div className="vs-moves">
          {STUDIO_CAMERA_MOVES.map(([camera, label]) => (
            <Chip key={camera} on={camera === (form.camera ?? "")} onClick={() => edit({ camera })}>
              {label}
            </Chip>
          ))}
        </div>
      </Field>
      {aspects.length > 1 && !hasFirstFrame && (
        <StudioField label="Формат">
          <AspectPicker aspects={aspects} value={form.aspect} onChange={(aspect) => edit({ aspect })} />
        </StudioField>
      )}
      {lengths.length > 0 && (
        <StudioField label="Длительность">
          <Segmented
            label="Длительность"
            items={lengths.toSorted((a, b) => a - b).map((seconds) => [seconds, `${seconds} с`])}
            value={form.duration ?? 0}
            onChange={(duration) => edit({ duration })}
          />
        </StudioField>
      )}
      {resolutions.length > 1 && (
        <ChoiceField
          label="Качество"
          items={resolutions.map((resolution) => [resolution, resolution])}
          value={form.resolution ?? ""}
          onChange={(resolution) => edit({ resolution })}
        />
      )}
      <SoundLine {...video} />
      <ExtraOptions {...video} />
    </>
  );
}
