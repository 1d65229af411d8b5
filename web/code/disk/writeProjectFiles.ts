import { isMac, isWindows } from "@/shared/env";
import { fs, path as nativePath } from "@/shared/native";
import type { Texts } from "../files/projectFiles";
import { sanitizeRelativePath } from "./sanitizeRelativePath";

function isInside(root: string, candidate: string): boolean {
  const fold = (text: string) => (isWindows ? text.toLowerCase() : text);
  return ["/", "\\"].some((separator) => fold(candidate).startsWith(fold(root) + separator));
}

/** Through a symbolic link, a path that reads as inside the folder can end anywhere. */
async function crossesLink(root: string, segments: string[]): Promise<boolean> {
  const fold = (name: string) => (isWindows || isMac ? name.toLowerCase() : name);
  let folder = root;
  for (const segment of segments) {
    const entry = (await fs.readDir(folder)).find(({ name }) => fold(name) === fold(segment));
    if (!entry?.isDirectory) return entry !== undefined && !entry.isFile;
    folder = await nativePath.join(folder, segment);
  }
  return false;
}

/** Gives what it has written: a path that could leave the folder is skipped. The first failed write ends the call. */
export async function writeProjectFiles(folder: string, texts: Texts): Promise<Texts> {
  const root = await nativePath.normalize(folder);
  const written = new Map<string, string>();
  const targets = new Set<string>();
  for (const [path, text] of texts) {
    const segments = sanitizeRelativePath(path);
    if (!segments) continue;
    const target = await nativePath.normalize(await nativePath.join(root, ...segments));
    if (!isInside(root.replace(/[/\\]+$/, ""), target) || (await crossesLink(root, segments))) continue;
    // A second spelling, such as "a/./b.js", would replace a text that is about to be reported as written.
    if (targets.has(target)) continue;
    targets.add(target);
    // If the folder cannot be made, the write says why.
    if (segments.length > 1) await fs.mkdir(await nativePath.join(root, ...segments.slice(0, -1))).catch(() => {});
    await fs.writeTextFile(target, text);
    written.set(path, text);
  }
  return written;
}
