import { isApp } from "@/shared/env";
import { dialog, fs, path, system } from "@/shared/native";
import { mimeOf } from "./localFile";

/** Long enough for a browser to start the download or load the new tab. */
const OBJECT_URL_LIFE_MS = 60_000;

function temporaryUrl(bytes: BufferSource, name: string): string {
  const url = URL.createObjectURL(new Blob([bytes], { type: mimeOf(name) }));
  setTimeout(() => URL.revokeObjectURL(url), OBJECT_URL_LIFE_MS);
  return url;
}

/** A browser's only way to save a file. */
export function clickDownloadLink(href: string, name: string): void {
  Object.assign(document.createElement("a"), { href, download: name }).click();
}

/** False when the user cancels the save dialog. */
export async function saveBytesAs(bytes: BufferSource, name: string): Promise<boolean> {
  if (!isApp) {
    clickDownloadLink(temporaryUrl(bytes, name), name);
    return true;
  }
  const target = await dialog.save({ title: "Сохранить", name });
  if (target === null) return false;
  await fs.writeFile(target, bytes);
  return true;
}

/** Shows the bytes in the program that opens files of this name. */
export async function openBytes(bytes: BufferSource, name: string): Promise<void> {
  if (!isApp) {
    window.open(temporaryUrl(bytes, name), "_blank");
    return;
  }
  // Names come from models and the service, and must not steer the path.
  const safeName = name.replace(/[\\/:*?"<>|]/g, " ");
  const target = await path.join(await path.tempDir(), `qorn-${Date.now()}-${safeName}`);
  await fs.writeFile(target, bytes);
  await system.openPath(target);
}
