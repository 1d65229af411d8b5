import { useCallback, useState } from "react";
import { frameSize, type Size, type Viewport } from "./sizing";

export type ViewportControl = ReturnType<typeof useViewport>;

/** The chosen device and zoom, and the frame that they give on the stage that carries `stageRef`. */
export function useViewport() {
  const [viewport, setViewport] = useState<Viewport>({ device: "desk", width: 1280, zoom: "fit" });
  const [stage, setStage] = useState<Size>({ width: 1000, height: 700 });

  const stageRef = useCallback((element: HTMLElement | null) => {
    if (!element) return;
    const observer = new ResizeObserver(([entry]) => {
      const { width = 0, height = 0 } = entry?.contentRect ?? {};
      if (width > 0) setStage({ width: Math.floor(width), height: Math.floor(height) });
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  const change = (changes: Partial<Viewport>) => setViewport((now) => ({ ...now, ...changes }));
  return { ...viewport, frame: frameSize(viewport, stage), stageRef, change };
}
