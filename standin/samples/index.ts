// Small files that really decode, play and seek.
import { readFileSync } from "node:fs";
import { join } from "node:path";

export { docx, pptx, xlsx } from "./office.ts";
export { pdf } from "./pdf.ts";
export { type Colour, encodePng, picture } from "./picture.ts";
export { wav } from "./sound.ts";
export { zip } from "./zip.ts";

/** Six seconds of the tune of `wav`. A title, kept in an ID3v1 tag, tells one such file from another. */
export function mp3(title?: string): Buffer {
  const tune = readFileSync(join(import.meta.dirname, "tune.mp3"));
  if (!title) return tune;
  const tag = Buffer.alloc(128);
  tag.write(`TAG${title.slice(0, 30)}`, "latin1");
  return Buffer.concat([tune, tag]);
}

/** Five seconds of H.264 with sound, 320 × 180 or 180 × 320, with a running clock and a key frame each second. */
export function clip(shape: "wide" | "tall" = "wide"): Buffer {
  return readFileSync(join(import.meta.dirname, `${shape}.mp4`));
}
