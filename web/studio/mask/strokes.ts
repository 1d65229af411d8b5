// A mask is kept as its strokes, in the photo's own pixels. Only the finished one is drawn at that size, so neither
// painting nor undoing costs more on a large photo.

const MOST_UNDO_STEPS = 20;

export interface Size {
  width: number;
  height: number;
}

export interface Point {
  x: number;
  y: number;
}

export interface Stroke {
  erases: boolean;
  width: number;
  points: Point[];
}

export interface MaskHistory {
  strokes: readonly Stroke[];
  /** The mask as it was before each of the last strokes. */
  earlier: readonly (readonly Stroke[])[];
  /** The brush was used since the start or the last clearing, whatever is left of its strokes. */
  painted: boolean;
}

export const EMPTY_MASK: MaskHistory = { strokes: [], earlier: [], painted: false };

export const withStroke = ({ strokes, earlier, painted }: MaskHistory, stroke: Stroke): MaskHistory => ({
  strokes: [...strokes, stroke],
  earlier: [...earlier, strokes].slice(-MOST_UNDO_STEPS),
  painted: painted || !stroke.erases,
});

export const undone = (mask: MaskHistory): MaskHistory => ({
  ...mask,
  strokes: mask.earlier.at(-1) ?? mask.strokes,
  earlier: mask.earlier.slice(0, -1),
});

export const cleared = (mask: MaskHistory): MaskHistory => ({ ...mask, strokes: [], painted: false });

/** The brush size is in thousandths of the photo's longer side. */
export const strokeWidth = (brushSize: number, photo: Size) => (brushSize / 1000) * Math.max(photo.width, photo.height);

export function displaySize(photo: Size, window: Size): Size {
  const widest = Math.min(0.86 * window.width, 1100);
  const scale = Math.min(1, widest / photo.width, (0.66 * window.height) / photo.height);
  return { width: Math.round(photo.width * scale), height: Math.round(photo.height * scale) };
}
