import { IconFile } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { OnScreenVideo } from "@/shared/video";
import { fileExtension, itemName } from "./items";
import type { ItemProps } from "./useItemActions";

export function ItemThumbnail({ item, actions }: ItemProps) {
  const { type, url, cover, title } = item;
  const picture = <img src={mediaUrl(cover || url)} alt="" loading="lazy" decoding="async" draggable={false} />;

  if (type === "image") {
    return (
      <button
        type="button"
        className="media-thumb zoom"
        aria-label={`Открыть картинку: ${itemName(item)}`}
        onClick={() => actions.view(item)}
      >
        {picture}
      </button>
    );
  }

  if (type === "video") {
    return (
      <div className="media-thumb">
        {/* Starting a little in makes the engine show a frame where there is no cover. */}
        <OnScreenVideo src={`${url}#t=0.1`} poster={cover} />
      </div>
    );
  }

  return (
    <button
      type="button"
      className="media-thumb"
      title="Открыть в программе по умолчанию"
      onClick={() => actions.openFile(item)}
    >
      {cover ? (
        picture
      ) : (
        <>
          <IconFile size={28} />
          {fileExtension(title || url).toUpperCase() || "ФАЙЛ"}
        </>
      )}
    </button>
  );
}
