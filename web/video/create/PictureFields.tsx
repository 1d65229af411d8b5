import { IconChevronRight, IconClose, IconPlus } from "@/shared/icons";
import { type Attachment, mediaUrl } from "@/shared/service";
import { IconButton, Segmented } from "@/shared/ui";
import { StudioField, Thumbnail } from "@/studio";
import { type PictureMode, referenceLimit, takesLastFrame, takesReferences } from "./form";
import type { VideoFormState } from "./useVideoForm";

interface FrameSlotProps {
  label: string;
  hint: string;
  picture: Attachment | undefined;
  disabled?: boolean;
  onPick: () => void;
  onRemove: () => void;
}

function FrameSlot({ label, hint, picture, disabled, onPick, onRemove }: FrameSlotProps) {
  if (!picture) {
    return (
      <button type="button" className="vs-slot" disabled={disabled} onClick={onPick}>
        <IconPlus />
        <b>{label}</b>
        <small className="muted">{hint}</small>
      </button>
    );
  }
  return (
    <div className="vs-frame">
      <img src={mediaUrl(picture.url)} alt="" draggable={false} />
      <span>{label}</span>
      <button type="button" aria-label={`Убрать: ${label}`} onClick={onRemove}>
        <IconClose size={11} />
      </button>
    </div>
  );
}

function FrameSlots({ model, form: { pictures }, edit, pickPicture }: VideoFormState) {
  const [first, last] = pictures;
  return (
    <div className="vs-slots">
      <FrameSlot
        label="Первый кадр"
        hint="Видео начнётся с него"
        picture={first}
        onPick={() => pickPicture()}
        onRemove={() => edit({ pictures: [] })}
      />
      {takesLastFrame(model) && (
        <>
          <IconChevronRight size={14} />
          <FrameSlot
            label="Последний кадр"
            hint="Необязательно - модель приведёт сцену к нему"
            picture={last}
            disabled={!first}
            onPick={() => pickPicture(true)}
            onRemove={() => edit({ pictures: pictures.slice(0, 1) })}
          />
        </>
      )}
    </div>
  );
}

function References({ model, form: { pictures }, edit, pickPicture }: VideoFormState) {
  const limit = referenceLimit(model);
  const note = model.media?.refsNote;
  return (
    <StudioField label="Референсы" hint={`${pictures.length} из ${limit}`}>
      <div className="vs-refs">
        {pictures.map((picture) => (
          <Thumbnail
            key={picture.url}
            url={picture.url}
            alt={picture.name}
            onRemove={() => edit({ pictures: pictures.filter((other) => other !== picture) })}
          />
        ))}
        {pictures.length < limit && (
          <IconButton className="vs-add" label="Добавить референс" onClick={() => pickPicture()}>
            <IconPlus />
          </IconButton>
        )}
      </div>
      <small className="muted">
        Персонаж, предмет, место или стиль - модель соберёт из них сцену.{" "}
        {note ? `Важно: ${note}.` : "Опишите в промпте, кто и что из них в кадре."}
      </small>
    </StudioField>
  );
}

/** What the clip starts from: the text alone, frames or references. */
export function PictureFields(video: VideoFormState) {
  const { model, form, edit } = video;
  if (!model.media?.i2v) {
    return (
      <p className="muted small">{model.name} снимает по тексту. Оживить фото умеют другие модели в полосе сверху.</p>
    );
  }

  const modes: [PictureMode, string][] = [
    ["text", "Текст"],
    ["frames", takesLastFrame(model) ? "Кадры" : "Фото в видео"],
  ];
  if (takesReferences(model)) modes.push(["refs", "Референсы"]);

  return (
    <>
      <Segmented
        label="С чего начать"
        items={modes}
        value={form.pictureMode}
        onChange={(pictureMode) => pictureMode !== form.pictureMode && edit({ pictureMode, pictures: [] })}
      />
      {form.pictureMode === "frames" && <FrameSlots {...video} />}
      {form.pictureMode === "refs" && <References {...video} />}
    </>
  );
}
