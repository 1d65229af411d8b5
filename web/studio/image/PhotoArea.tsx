import type { ModelRecord } from "@/shared/catalog";
import { IconAttach, IconImage, IconPencil } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { Button } from "@/shared/ui";
import { DropButton } from "../controls/attachments";
import type { ImageForm } from "./form";
import { PHOTO_TOOL_TITLES } from "./texts";

interface PhotoAreaProps {
  model: ModelRecord;
  form: ImageForm;
  onPick: () => void;
  onMask: () => void;
}

/** The photo that a photo tool works on, or the place for it. */
export function PhotoArea({ model, form: { pictures, mask }, onPick, onMask }: PhotoAreaProps) {
  const [photo] = pictures;
  if (!photo) {
    const note = "Нажмите, перетащите на окно или вставьте из буфера. JPG, PNG или WebP до 10 МБ";
    return <DropButton icon={<IconImage size={22} />} title="Загрузите фото" note={note} onClick={onPick} />;
  }
  return (
    <div className="st-photo">
      <figure>
        <img src={mediaUrl(photo.url)} alt="Фото для обработки" draggable={false} />
        {mask && <figcaption className="tag">область выделена</figcaption>}
      </figure>
      <div className="grow">
        <b>{PHOTO_TOOL_TITLES[model.id] ?? model.name}</b>
        <p className="muted">{model.blurb}</p>
        <div className="hstack wrap">
          {model.media?.mask && (
            <Button variant={mask ? undefined : "lime"} icon={<IconPencil size={14} />} onClick={onMask}>
              {mask ? "Изменить область" : "Выделить область"}
            </Button>
          )}
          <Button icon={<IconAttach size={14} />} onClick={onPick}>
            Другое фото
          </Button>
        </div>
        {model.media?.mask && !mask && (
          <small className="muted">
            Закрасьте кистью то, что нужно заменить, и опишите ниже, что должно быть на этом месте
          </small>
        )}
      </div>
    </div>
  );
}
