import { type ClipboardEvent, type DragEvent, useState } from "react";
import { type LocalFile, readBrowserFiles } from "@/shared/desktop";
import { isApp } from "@/shared/env";
import { toast } from "@/shared/events";
import { useFileDrop, useLatest } from "@/shared/hooks";

/** Takes the files that are dropped on the window, and those dropped on or pasted into the element with the handlers. */
export function useFileDropPaste(onFiles: (files: LocalFile[]) => void) {
  const latest = useLatest(onFiles);
  const isOverWindow = useFileDrop(onFiles);
  const [isOverElement, setOverElement] = useState(false);

  function take(files: FileList) {
    readBrowserFiles(files).then((read) => latest.current(read), toast);
  }

  return {
    drag: isOverWindow || isOverElement,
    onPaste(event: ClipboardEvent) {
      if (event.clipboardData.files.length === 0) return;
      event.preventDefault();
      take(event.clipboardData.files);
    },
    onDrop(event: DragEvent) {
      event.preventDefault();
      setOverElement(false);
      // In the application the window reports the same drop.
      if (!isApp && event.dataTransfer.files.length > 0) take(event.dataTransfer.files);
    },
    onDragOver(event: DragEvent) {
      event.preventDefault();
      setOverElement(!isApp);
    },
    onDragLeave: () => setOverElement(false),
  };
}
