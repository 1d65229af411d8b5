import { mediaUrl } from "@/shared/service";
import { heroRefs } from "./references";
import type { Hero } from "./types";
import "./picker.css";

/** The sheet, or else the first photo, cropped to a box that the surrounding style sizes. */
export function HeroPortrait({ hero }: { hero: Hero }) {
  const [url] = heroRefs(hero, 1);
  return <span className="hero-portrait">{url && <img src={mediaUrl(url)} alt="" draggable={false} />}</span>;
}
