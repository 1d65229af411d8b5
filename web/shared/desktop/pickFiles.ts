import { isApp } from "@/shared/env";
import { currentWindow, dialog, invoke, type Unlisten } from "@/shared/native";
import { admitSize, type LocalFile, MAX_FILE_MB, mimeOf, type ReadOptions, readLocalFiles } from "./localFile";

const PICKERS = {
  audio: {
    title: "Запись встречи",
    multiple: false,
    filter: { name: "Аудио", extensions: "mp3 m4a wav ogg webm flac opus aac".split(" ") },
    accept: "audio/*,.mp3,.m4a,.wav,.ogg,.opus,.webm,.flac,.aac",
  },
  any: {
    title: "Прикрепить файлы",
    multiple: true,
    filter: {
      name: "Фото, видео, аудио, документы, код",
      extensions: [
        "png jpg jpeg webp gif",
        "mov mp4 m4v webm mkv avi 3gp",
        "mp3 m4a wav ogg opus flac aac",
        "pdf docx xlsx txt md csv",
        "json js ts tsx py go html css sql yaml yml",
      ].flatMap((group) => group.split(" ")),
    },
    accept:
      "image/*,video/*,audio/*,.mov,.mp4,.m4v,.webm,.mkv,.avi,.mp3,.m4a,.wav,.ogg,.opus,.flac,.pdf,.docx,.xlsx,.txt,.md,.csv,.json,.js,.ts,.tsx,.py,.go,.html,.css,.sql,.yaml,.yml",
  },
};

/** Asks the user for files; none when they cancel. A recording is always read whole. */
export async function pickFiles(kind: keyof typeof PICKERS = "any", options: ReadOptions = {}): Promise<LocalFile[]> {
  const { accept, ...picker } = PICKERS[kind];
  if (isApp) return readLocalFiles(await dialog.open(picker), MAX_FILE_MB, kind === "audio" ? {} : options);

  return readBrowserFiles(await askBrowser(accept, picker.multiple));
}

function askBrowser(accept: string, multiple: boolean): Promise<File[]> {
  return new Promise((resolve) => {
    const input = Object.assign(document.createElement("input"), { type: "file", accept, multiple });
    input.onchange = () => resolve(Array.from(input.files ?? []));
    input.oncancel = () => resolve([]);
    input.click();
  });
}

async function readBrowserFile(file: File): Promise<LocalFile> {
  // Only a pasted picture comes without a name.
  const name = file.name || "image.png";
  return { name, type: file.type || mimeOf(name), data: new Uint8Array(await file.arrayBuffer()) };
}

/** Reads the files that the engine hands to a page: picked, pasted or dropped. */
export const readBrowserFiles = (files: Iterable<File>): Promise<LocalFile[]> =>
  Promise.all([...files].filter(({ name, size }) => admitSize(name, size)).map(readBrowserFile));

/** Follows files dragged over this window, and reads those that are dropped. */
export async function onFileDrop(
  onFiles: (files: LocalFile[]) => void,
  onDrag: (isOver: boolean) => void,
  options: ReadOptions = {},
): Promise<Unlisten> {
  if (!isApp) return () => {};
  return currentWindow.onDragDrop(async (event) => {
    onDrag(event.type === "enter" || event.type === "over");
    if (event.type !== "drop") return;
    const files = await readLocalFiles(event.paths, MAX_FILE_MB, options);
    if (files.length > 0) onFiles(files);
  });
}

/** Lets the user select a part of the screen; null when they cancel. */
export async function captureScreenshot(): Promise<LocalFile | null> {
  const path = isApp ? await invoke<string | null>("screenshot_capture") : null;
  if (!path) return null;
  const [file] = await readLocalFiles([path]);
  return file ? { ...file, type: "image/png", name: screenshotName(new Date()) } : null;
}

function screenshotName(at: Date): string {
  const two = (value: number) => String(value).padStart(2, "0");
  const day = `${two(at.getDate())}-${two(at.getMonth() + 1)}-${at.getFullYear()}`;
  return `snimok-${day}-${two(at.getHours())}${two(at.getMinutes())}.png`;
}
