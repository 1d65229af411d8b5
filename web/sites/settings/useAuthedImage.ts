import { useEffect, useState } from "react";
import { download } from "@/shared/service";

/** An object URL for a picture behind the session token; null until it arrives, and when it cannot be had. */
export function useAuthedImage(path: string | null, type = "image/png"): string | null {
  const [url, setUrl] = useState<string | null>(null);

  useEffect(() => {
    if (!path) return;
    let wanted = true;
    let made: string | undefined;
    download(path).then(
      (bytes) => {
        if (!wanted) return;
        made = URL.createObjectURL(new Blob([bytes], { type }));
        setUrl(made);
      },
      () => {},
    );
    return () => {
      wanted = false;
      setUrl(null);
      if (made) URL.revokeObjectURL(made);
    };
  }, [path, type]);

  return url;
}
