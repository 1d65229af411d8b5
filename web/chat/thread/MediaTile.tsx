import { AudioPlayer } from "@/shared/audio";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { IconDownload, IconOpen } from "@/shared/icons";
import { type MediaItem, mediaUrl, openRemoteFile, saveFile } from "@/shared/service";
import { mediaFileName } from "./mediaFileName";

/** These take a while to download. */
const LARGE_FILE = /\.(mp4|mov|webm|wav)$/;

export function MediaTile({ item }: { item: MediaItem }) {
  const url = mediaUrl(item.url);

  const [save] = useAction(async () => {
    if (await saveFile(url, mediaFileName(item))) toast("Сохранено");
  });
  const [open] = useAction(() => {
    const name = mediaFileName(item);
    if (LARGE_FILE.test(name)) toast("Открываем…");
    return openRemoteFile(url, name);
  });

  const actions = (
    <>
      <button type="button" onClick={() => save()}>
        <IconDownload size={14} />
        Сохранить как…
      </button>
      <button type="button" onClick={() => open()}>
        <IconOpen size={14} />
        Открыть
      </button>
    </>
  );

  if (item.type === "audio") {
    return (
      <AudioPlayer
        src={url}
        title={item.title || "Трек"}
        cover={item.cover && mediaUrl(item.cover)}
        actions={actions}
      />
    );
  }
  return (
    <figure className="tile">
      {item.type === "video" ? (
        // biome-ignore lint/a11y/useMediaCaption: a generated clip has no captions
        <video src={url} controls playsInline preload="metadata" />
      ) : (
        <img src={url} alt={item.title ?? ""} onDoubleClick={() => open()} />
      )}
      <figcaption>{actions}</figcaption>
    </figure>
  );
}
