import { isApp } from "@/shared/env";
import { toast } from "@/shared/events";
import { dialog, fs } from "@/shared/native";
import { baseName, mimeOf } from "./localFile";
import { askBrowser } from "./pickFiles";

/** A chosen file that has not been read, so it may be of any size. The application has its path, a browser its `file`. */
export type PickedFile = {
  name: string;
  /** 0 when it could not be read. */
  size: number;
  type: string;
} & ({ path: string; file?: undefined } | { file: File; path?: undefined });

/** Null for a folder, which the user is told about. */
export async function statPickedPath(path: string): Promise<PickedFile | null> {
  const name = baseName(path);
  const info = await fs.stat(path).catch(() => null);
  if (!info?.isDirectory) return { name, size: info?.size ?? 0, type: mimeOf(name), path };
  toast(`«${name}» - папка. Выберите сам файл`);
  return null;
}

/** Null when the user chose nothing, or a folder. The filter's extensions have no points. */
export async function pickOneFile(
  title: string,
  filter: { name: string; extensions: readonly string[] },
): Promise<PickedFile | null> {
  if (isApp) {
    const [path] = await dialog.open({ title, multiple: false, filter });
    return path ? statPickedPath(path) : null;
  }
  const [file] = await askBrowser(filter.extensions.map((extension) => `.${extension}`).join(","), false);
  return file ? { name: file.name, size: file.size, type: file.type || mimeOf(file.name), file } : null;
}

export const readPickedBytes = async (picked: PickedFile): Promise<Uint8Array<ArrayBuffer>> =>
  picked.file ? new Uint8Array(await picked.file.arrayBuffer()) : fs.readFile(picked.path);
