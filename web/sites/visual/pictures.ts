import type { PictureSelection } from "../preview/protocol";

const IMAGE_RATIOS = ["16:9", "4:3", "1:1", "3:4", "9:16"] as const;

/** The picture's own ratio, or else the one nearest to the shape that it is shown in. */
export function ratioFor({ ratio, w, h }: Pick<PictureSelection, "ratio" | "w" | "h">): string {
  if (IMAGE_RATIOS.some((known) => known === ratio)) return ratio;
  if (w <= 0 || h <= 0) return IMAGE_RATIOS[0];
  const distance = (candidate: string) => {
    const [across = 1, down = 1] = candidate.split(":").map(Number);
    return Math.abs(Math.log(across / down) - Math.log(w / h));
  };
  return IMAGE_RATIOS.reduce((best, candidate) => (distance(candidate) < distance(best) ? candidate : best));
}

/** Where an uploaded picture lies inside the site. */
export function photoPath(uploadedName: string, now: number): string {
  const ending = uploadedName.slice(uploadedName.lastIndexOf(".") + 1);
  return `img/foto-${now.toString(36)}.${ending.toLowerCase().replace(/[^a-z0-9]/g, "") || "jpg"}`;
}
