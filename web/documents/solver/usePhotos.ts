import { useState } from "react";
import { type LocalFile, pickFiles, takePastedFiles } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useDomEvent, useFileDrop, useLatest } from "@/shared/hooks";
import { downscalePhoto } from "./downscalePhoto";

export const MAX_PHOTOS = 3;

const PHOTO_TYPES = /^image\/(png|jpe?g|webp|gif|heic|heif)$/i;

const isPicture = ({ type }: { type: string }) => type.startsWith("image/");

export type Photos = ReturnType<typeof usePhotos>;

/** The photos of a problem, as data URLs, and the three ways in: picking, dropping and pasting. */
export function usePhotos() {
  const [urls, setUrls] = useState<string[]>([]);
  const held = useLatest(urls.length);

  async function add(files: LocalFile[]) {
    const photos = files.filter(({ type }) => PHOTO_TYPES.test(type));
    const free = MAX_PHOTOS - held.current;
    if (photos.length === 0) return toast("Нужна картинка: фото или скриншот задачи");
    if (free <= 0) return toast("Не больше трёх фото");
    try {
      const shrunk = await Promise.all(photos.slice(0, free).map(downscalePhoto));
      // Another batch may have taken the places meanwhile.
      setUrls((now) => [...now, ...shrunk].slice(0, MAX_PHOTOS));
    } catch {
      toast("Не удалось прочитать фото - попробуйте JPG или PNG");
    }
  }

  const isDragging = useFileDrop(add);

  // On the window, because with no field in focus a paste goes to the page's body. Only a picture is taken over: any
  // other paste goes on to the field as usual.
  useDomEvent("paste", async (event) => {
    const files = [...(event.clipboardData?.files ?? [])];
    if (files.length > 0 && !files.some(isPicture)) return;
    const pictures = (await takePastedFiles(event)).filter(isPicture);
    if (pictures.length > 0) await add(pictures);
  });

  async function pick() {
    const files = await pickFiles();
    if (files.length > 0) await add(files);
  }

  return {
    urls,
    isDragging,
    pick,
    remove: (index: number) => setUrls((now) => now.toSpliced(index, 1)),
    clear: () => setUrls([]),
  };
}
