import { type PointerEvent, useLayoutEffect, useRef } from "react";
import { drawOverlay, redrawOverlay } from "./drawing";
import type { Point, Stroke } from "./strokes";
import type { Photo } from "./usePhoto";

interface MaskCanvasProps {
  photo: Photo;
  strokes: readonly Stroke[];
  brush: Omit<Stroke, "points">;
  /** A stroke has ended. */
  onStroke: (stroke: Stroke) => void;
}

/** The photo, and over it the layer that the user paints on. */
export function MaskCanvas({ photo: { url, natural, shown }, strokes, brush, onStroke }: MaskCanvasProps) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const current = useRef<Stroke | null>(null);
  const lastPainted = useRef<Stroke | null>(null);

  useLayoutEffect(() => {
    // A stroke that has just ended is on the canvas already.
    if (canvas.current && strokes.at(-1) !== lastPainted.current) redrawOverlay(canvas.current, natural, strokes);
    lastPainted.current = null;
  }, [natural, strokes]);

  function pointOf({ currentTarget, clientX, clientY }: PointerEvent): Point {
    const { left, top, width, height } = currentTarget.getBoundingClientRect();
    return { x: ((clientX - left) / width) * natural.width, y: ((clientY - top) / height) * natural.height };
  }

  function extend(event: PointerEvent<HTMLCanvasElement>) {
    const stroke = current.current;
    const point = pointOf(event);
    const last = stroke?.points.at(-1);
    if (!stroke || (last?.x === point.x && last.y === point.y)) return;
    stroke.points.push(point);
    drawOverlay(event.currentTarget, natural, [{ ...stroke, points: stroke.points.slice(-2) }]);
  }

  function begin(event: PointerEvent<HTMLCanvasElement>) {
    if (event.button !== 0) return;
    current.current = { ...brush, points: [] };
    extend(event);
    event.currentTarget.setPointerCapture(event.pointerId);
  }

  function end() {
    if (!current.current) return;
    lastPainted.current = current.current;
    onStroke(current.current);
    current.current = null;
  }

  return (
    <div className="mask-photo">
      <img src={url} alt="" draggable={false} />
      <canvas
        ref={canvas}
        {...shown}
        onPointerDown={begin}
        onPointerMove={extend}
        onPointerUp={end}
        onPointerCancel={end}
      />
    </div>
  );
}
