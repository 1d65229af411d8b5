import { type ComponentProps, useEffect, useRef, useState } from "react";
import { useDebounced } from "@/shared/hooks";
import { mediaUrl } from "@/shared/service";

/** A video that is only scrolled past starts no decoder. */
const SETTLE_MS = 120;

interface OnScreenVideoProps extends Omit<ComponentProps<"video">, "src" | "poster"> {
  /** Both are media paths of the service. */
  src: string;
  poster?: string | null;
}

/** Removing the element is not enough: the engine would keep its decoder until the next garbage collection. */
export function releaseDecoder(video: HTMLVideoElement) {
  video.removeAttribute("src");
  video.load();
}

/** A video that holds a decoder only while it is on screen or playing, so a list of any length can be made of it. */
export function OnScreenVideo({ src, poster, ...rest }: OnScreenVideoProps) {
  const element = useRef<HTMLVideoElement>(null);
  const [isSeen, setSeen] = useState(false);
  const [isPlaying, setPlaying] = useState(false);
  const isNeeded = useDebounced(isSeen, SETTLE_MS) || isPlaying;

  useEffect(() => {
    const observer = new IntersectionObserver((entries) => setSeen(entries.at(-1)?.isIntersecting ?? false));
    if (element.current) observer.observe(element.current);
    return () => observer.disconnect();
  }, []);

  useEffect(() => {
    const video = element.current;
    if (!video || !isNeeded) return;
    video.src = mediaUrl(src);
    return () => releaseDecoder(video);
  }, [src, isNeeded]);

  return (
    <video
      ref={element}
      poster={poster ? mediaUrl(poster) : undefined}
      controls
      playsInline
      preload="metadata"
      onPlay={() => setPlaying(true)}
      onPause={() => setPlaying(false)}
      onEmptied={() => setPlaying(false)}
      {...rest}
    />
  );
}
