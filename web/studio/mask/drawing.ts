import type { Point, Size, Stroke } from "./strokes";

const OVERLAY_COLOUR = "rgb(212 243 107)";

function trace(context: CanvasRenderingContext2D, colour: string, width: number, [start, ...rest]: readonly Point[]) {
  if (!start) return;
  context.fillStyle = context.strokeStyle = colour;
  context.lineCap = context.lineJoin = "round";
  context.lineWidth = width;
  context.beginPath();
  if (rest.length === 0) {
    // The engine paints nothing for a line of no length.
    context.arc(start.x, start.y, width / 2, 0, 2 * Math.PI);
    context.fill();
    return;
  }
  context.moveTo(start.x, start.y);
  for (const { x, y } of rest) context.lineTo(x, y);
  context.stroke();
}

/** Adds strokes to the layer that lies over the photo on screen. */
export function drawOverlay(canvas: HTMLCanvasElement, photo: Size, strokes: readonly Stroke[]): void {
  const context = canvas.getContext("2d");
  if (!context) return;
  context.setTransform(canvas.width / photo.width, 0, 0, canvas.height / photo.height, 0, 0);
  for (const { erases, width, points } of strokes) {
    context.globalCompositeOperation = erases ? "destination-out" : "source-over";
    trace(context, OVERLAY_COLOUR, width, points);
  }
}

export function redrawOverlay(canvas: HTMLCanvasElement, photo: Size, strokes: readonly Stroke[]): void {
  canvas.getContext("2d")?.reset();
  drawOverlay(canvas, photo, strokes);
}

/** A PNG data URL of the photo's size: white where the picture stays, black where it is to be replaced. */
export function encodeMask(photo: Size, strokes: readonly Stroke[]): string {
  const canvas = Object.assign(document.createElement("canvas"), photo);
  const context = canvas.getContext("2d");
  if (context) {
    context.fillStyle = "#fff";
    context.fillRect(0, 0, photo.width, photo.height);
    for (const { erases, width, points } of strokes) trace(context, erases ? "#fff" : "#000", width, points);
  }
  return canvas.toDataURL("image/png");
}
