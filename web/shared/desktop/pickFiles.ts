import { isApp } from "@/shared/env";
import { toast } from "@/shared/events";
import { currentWindow, dialog, invoke, type Unlisten } from "@/shared/native";
import { admitSize, type LocalFile, MAX_FILE_MB, mimeOf, type ReadOptions, readLocalFiles } from "./localFile";

const PNG = "image/png";

const PICKERS = {
  audio: {
    title: "Запись встречи",
    multiple: false,
    filter: { name: "Аудио", extensions: "mp3 m4a wav ogg webm flac opus aac".split(" ") },
    accept: "audio/*,.mp3,.m4a,.wav,.ogg,.opus,.webm,.flac,.aac",
  },
  icon: {
    title: "Иконка сайта",
    multiple: false,
    filter: { name: "Картинки", extensions: "png jpg jpeg svg webp gif".split(" ") },
    accept: ".png,.jpg,.jpeg,.svg,.webp,.gif",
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

export function askBrowser(accept: string, multiple: boolean): Promise<File[]> {
  return new Promise((resolve) => {
    const input = Object.assign(document.createElement("input"), { type: "file", accept, multiple });
    input.onchange = () => resolve(Array.from(input.files ?? []));
    input.oncancel = () => resolve([]);
    input.click();
  });
}

/** Null, and the user is told, when the file went away or changed after it was chosen. */
async function readBrowserFile(file: File): Promise<LocalFile | null> {
  // Only a pasted picture comes without a name.
  const name = file.name || "image.png";
  try {
    return { name, type: file.type || mimeOf(name), data: new Uint8Array(await file.arrayBuffer()) };
  } catch {
    toast(`Не удалось прочитать «${name}»`);
    return null;
  }
}

/** Reads the files that the engine hands to a page: picked, pasted or dropped. Never fails, as `readLocalFiles`. */
export async function readBrowserFiles(files: Iterable<File>): Promise<LocalFile[]> {
  const read = await Promise.all([...files].filter(({ name, size }) => admitSize(name, size)).map(readBrowserFile));
  return read.filter((file) => file !== null);
}

/**
 * The files of a paste; none when it brings text. Call it inside the paste handler: WebKitGTK leaves a picture out of
 * the event, and lets a page read the clipboard only while the user's own paste is under way.
 */
export async function takePastedFiles(event: Pick<ClipboardEvent, "clipboardData" | "preventDefault">) {
  const { clipboardData } = event;
  if (clipboardData?.files.length) {
    event.preventDefault();
    return readBrowserFiles(clipboardData.files);
  }
  if (!isApp || clipboardData?.types.includes("text/plain")) return [];
  const items = await navigator.clipboard.read().catch(() => []);
  const picture = await items.find(({ types }) => types.includes(PNG))?.getType(PNG);
  return readBrowserFiles(picture ? [new File([picture], "", { type: PNG })] : []);
}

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
  return file ? { ...file, type: PNG, name: screenshotName(new Date()) } : null;
}

function screenshotName(at: Date): string {
  const two = (value: number) => String(value).padStart(2, "0");
  const day = `${two(at.getDate())}-${two(at.getMonth() + 1)}-${at.getFullYear()}`;
  return `snimok-${day}-${two(at.getHours())}${two(at.getMinutes())}.png`;
}
