import { AudioPlayer } from "@/shared/audio";
import { type MediaItem, mediaUrl } from "@/shared/service";
import "./feed.css";

/** A result of another tool's kind: the chat of a release holds songs, covers and clips, and opens in one tool. */
export function PlainResult({ item: { type, url, title } }: { item: MediaItem }) {
  const src = mediaUrl(url);
  if (type === "audio") return <AudioPlayer compact src={src} title={title} />;
  if (type === "image") return <img className="st-plain" src={src} alt={title ?? ""} draggable={false} />;
  // biome-ignore lint/a11y/useMediaCaption: generated clips come without captions
  return <video className="st-plain" src={src} controls playsInline preload="metadata" />;
}
