import { toast } from "@/shared/events";
import { fs } from "@/shared/native";

/** A file as a page holds it. One read lazily has empty `data`, and `path` and `size` instead. */
export interface LocalFile {
  name: string;
  type: string;
  data: Uint8Array<ArrayBuffer>;
  path?: string;
  size?: number;
}

export interface ReadOptions {
  /** Leaves large files on disk, from where the native side uploads them. */
  lazy?: boolean;
}

export const MAX_FILE_MB = 200;
const LAZY_FILE_MB = 5;
const MB = 1024 * 1024;

const MIME_TYPES = new Map(
  Object.entries({
    mov: "video/quicktime",
    mp4: "video/mp4",
    m4v: "video/x-m4v",
    mkv: "video/x-matroska",
    avi: "video/x-msvideo",
    "3gp": "video/3gpp",
    mpg: "video/mpeg",
    mpeg: "video/mpeg",
    mp3: "audio/mpeg",
    m4a: "audio/mp4",
    wav: "audio/wav",
    ogg: "audio/ogg",
    opus: "audio/ogg",
    webm: "audio/webm",
    flac: "audio/flac",
    aac: "audio/aac",
    png: "image/png",
    jpg: "image/jpeg",
    jpeg: "image/jpeg",
    webp: "image/webp",
    gif: "image/gif",
    pdf: "application/pdf",
    docx: "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
    xlsx: "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
  }),
);

/** Whatever is not a known medium or document is taken for text: source code has too many extensions to list. */
export function mimeOf(name: string): string {
  const dot = name.lastIndexOf(".");
  // A name without a point has no extension, even when it reads like one ("mp4").
  return (dot >= 0 && MIME_TYPES.get(name.slice(dot + 1).toLowerCase())) || "text/plain";
}

export const isPicture = ({ type }: { type: string }) => type.startsWith("image/");

export const baseName = (path: string) => path.split(/[/\\]/).at(-1) || "file";

export const toBlob = ({ data, type }: Pick<LocalFile, "data" | "type">) => new Blob([data], { type });

/** Tells the user about a file that is too large. */
export function admitSize(name: string, size: number, limitMb = MAX_FILE_MB): boolean {
  const fits = size <= limitMb * MB;
  if (!fits) toast(`«${name}» больше ${limitMb} МБ - такой файл не загрузить`);
  return fits;
}

/** Never fails: a file that cannot be taken is reported in a toast and left out. */
export async function readLocalFiles(
  paths: readonly string[],
  limitMb = MAX_FILE_MB,
  { lazy = false }: ReadOptions = {},
): Promise<LocalFile[]> {
  const files: LocalFile[] = [];
  for (const path of paths) {
    const name = baseName(path);
    const type = mimeOf(name);
    try {
      const { isDirectory, size } = await fs.stat(path);
      if (isDirectory) toast(`«${name}» - папка. Перетащите или выберите сами файлы`);
      if (isDirectory || !admitSize(name, size, limitMb)) continue;
      if (lazy && size > LAZY_FILE_MB * MB) files.push({ name, type, data: new Uint8Array(), path, size });
      else files.push({ name, type, data: await fs.readFile(path) });
    } catch {
      toast(`Не удалось прочитать «${name}»`);
    }
  }
  return files;
}
