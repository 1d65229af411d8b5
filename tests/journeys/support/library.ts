import type { Service } from "../../../standin/core/index.ts";
import type { LibraryItem } from "../../../standin/library.ts";
import { picture } from "../../../standin/samples/index.ts";

/** Library items from long ago. They share one small file, under addresses of their own. */
export function olderPictures({ files }: Service, count: number): LibraryItem[] {
  const { url } = files.add("old.png", picture({ width: 200, height: 200 }));
  return Array.from({ length: count }, (_, index) => ({
    type: "image",
    url: `${url}?copy=${index}`,
    chatTitle: `Кадр ${index + 1}`,
    source: "director",
    createdAt: Date.UTC(2024, 0, 1) - index,
  }));
}
