import { type ClipboardEvent, type DragEvent, useState } from "react";
import { type LocalFile, readBrowserFiles, takePastedFiles } from "@/shared/desktop";
import { isApp } from "@/shared/env";
import { toast } from "@/shared/events";
import { useFileDrop, useLatest } from "@/shared/hooks";

/** Takes the files that are dropped on the window, and those dropped on or pasted into the element with the handlers. */
export function useFileDropPaste(onFiles: (files: LocalFile[]) => void) {
  const latest = useLatest(onFiles);
  const isOverWindow = useFileDrop(onFiles);
  const [isOverElement, setOverElement] = useState(false);

  function take(reading: Promise<LocalFile[]>) {
    reading.then((files) => files.length > 0 && latest.current(files), toast);
  }

  return {
    drag: isOverWindow || isOverElement,
    onPaste: (event: ClipboardEvent) => take(takePastedFiles(event)),
    onDrop(event: DragEvent) {
      event.preventDefault();
      setOverElement(false);
      // In the application the window reports the same drop.
      if (!isApp) take(readBrowserFiles(event.dataTransfer.files));
    },
    onDragOver(event: DragEvent) {
      event.preventDefault();
      setOverElement(!isApp);
    },
    onDragLeave: () => setOverElement(false),
  };
}
