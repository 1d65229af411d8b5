import { useAction } from "@/shared/hooks";
import { IconClose, IconImage } from "@/shared/icons";
import { cx, IconButton } from "@/shared/ui";
import { MAX_PHOTOS, type Photos } from "./usePhotos";

export function PhotoZone({ photos, invitation }: { photos: Photos; invitation: string }) {
  const { urls, isDragging } = photos;
  const [pick] = useAction(photos.pick);
  return (
    <div className={cx("sv-drop", isDragging && "drag")}>
      {urls.map((url, index) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: the same photo may be added twice
        <div key={index} className="sv-photo">
          <img src={url} alt={`Фото ${index + 1}`} />
          <IconButton label="Убрать фото" onClick={() => photos.remove(index)}>
            <IconClose size={12} />
          </IconButton>
        </div>
      ))}
      {urls.length < MAX_PHOTOS && (
        <button type="button" className="sv-pick" onClick={pick}>
          <IconImage size={22} />
          <b>{isDragging ? "Отпустите - добавим фото" : invitation}</b>
          <small>
            {urls.length > 0
              ? "можно ещё фото - до трёх"
              : "выберите файл, перетащите на окно или вставьте скриншот из буфера"}
          </small>
        </button>
      )}
    </div>
  );
}
