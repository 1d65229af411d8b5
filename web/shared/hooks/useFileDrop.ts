import { useEffect, useState } from "react";
import { disposeLater, type LocalFile, onFileDrop } from "@/shared/desktop";
import { useLatest } from "./useLatest";

/** Takes the files dropped anywhere on the window. True while some are held over it. */
export function useFileDrop(onFiles: (files: LocalFile[]) => void, { enabled = true, lazy = false } = {}): boolean {
  const latest = useLatest(onFiles);
  const [isOver, setOver] = useState(false);

  useEffect(() => {
    if (!enabled) return;
    const stop = disposeLater(onFileDrop((files) => latest.current(files), setOver, { lazy }));
    return () => {
      stop();
      setOver(false);
    };
  }, [enabled, lazy, latest]);

  return isOver;
}
