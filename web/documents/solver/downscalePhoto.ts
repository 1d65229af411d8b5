import { type LocalFile, toBlob } from "@/shared/desktop";

const LONGEST_SIDE = 1600;
const JPEG_QUALITY = 0.86;

/** The photo as a JPEG data URL of a moderate size. Fails for a picture that the engine cannot decode. */
export async function downscalePhoto(file: LocalFile): Promise<string> {
  const url = URL.createObjectURL(toBlob(file));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();

    const scale = Math.min(1, LONGEST_SIDE / Math.max(image.naturalWidth, image.naturalHeight));
    const canvas = document.createElement("canvas");
    canvas.width = Math.max(1, Math.round(image.naturalWidth * scale));
    canvas.height = Math.max(1, Math.round(image.naturalHeight * scale));
    const context = canvas.getContext("2d");
    if (!context) throw new Error("The canvas cannot be drawn on");

    // JPEG would make the transparent parts black, and with them the text of many a screenshot unreadable.
    context.fillStyle = "#fff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.imageSmoothingQuality = "high";
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    return canvas.toDataURL("image/jpeg", JPEG_QUALITY);
  } finally {
    URL.revokeObjectURL(url);
  }
}
