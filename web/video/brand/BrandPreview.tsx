import { useEffect, useState } from "react";
import { useDebouncedRequest } from "@/shared/hooks";
import { cx } from "@/shared/ui";
import { drawPreview } from "./api";
import type { BrandStyle, PreviewFrame } from "./types";

const PREVIEW_DELAY_MS = 450;

/** One frame as the service would render it. */
export function BrandPreview({ format = "9:16", pos = "bottom", ...rest }: PreviewFrame & { brand: BrandStyle }) {
  const [url, setUrl] = useState<string>();
  const request = { ...rest, format, pos };

  useDebouncedRequest(
    async (signal) => {
      const picture = await drawPreview(request, signal);
      if (!signal.aborted) setUrl(URL.createObjectURL(picture));
    },
    PREVIEW_DELAY_MS,
    JSON.stringify(request),
  );
  useEffect(() => (url ? () => URL.revokeObjectURL(url) : undefined), [url]);

  return (
    <figure className={cx("vt-brand-preview", format === "16:9" && "landscape")}>
      <div style={{ aspectRatio: format.replace(":", " / ") }}>
        {url ? <img src={url} alt="Предпросмотр субтитров и логотипа" draggable={false} /> : "Рисую предпросмотр…"}
      </div>
      <figcaption className="muted small">Предпросмотр: так ляжет кадр</figcaption>
    </figure>
  );
}
