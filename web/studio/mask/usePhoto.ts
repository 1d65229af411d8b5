import { useEffect, useState } from "react";
import { fetchBlobUrl } from "@/shared/service";
import { displaySize, type Size } from "./strokes";

export interface Photo {
  url: string;
  natural: Size;
  shown: Size;
}

/** Null until the photo has loaded, which a broken one never does. */
export function usePhoto(src: string): Photo | null {
  const [photo, setPhoto] = useState<Photo | null>(null);

  useEffect(() => {
    const image = new Image();
    const address = fetchBlobUrl(src).catch(() => src);
    image.onload = () => {
      const natural = { width: image.naturalWidth, height: image.naturalHeight };
      setPhoto({ url: image.src, natural, shown: displaySize(natural, { width: innerWidth, height: innerHeight }) });
    };
    void address.then((url) => {
      image.src = url;
    });
    return () => {
      image.onload = null;
      void address.then((url) => URL.revokeObjectURL(url));
    };
  }, [src]);

  return photo;
}
