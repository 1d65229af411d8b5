import { posix } from "node:path";

/** The features that each feature stands on. A folder of `web` that is not named here may use `shared` alone. */
const USES: Record<string, string[]> = { chat: ["agent"], video: ["studio"], code: ["chat", "sites"] };

export const QUICK_PAGE = "quick.html";

/** Static, dynamic and side-effect imports, re-exports, style imports and the scripts of a page shell. */
const IMPORT =
  /(?:\bfrom|\bimport\s*\(?|@import\s+(?:url\()?|<script[^>]*\ssrc=)\s*["'`]((?:@|\.{0,2})\/[^"'`?]*|\.\.?)["'`?]/g;

/** What a file imports from `web`, as paths relative to it, written as they were (often without an extension). */
export function importsOf(file: string, text: string): string[] {
  return [...text.matchAll(IMPORT)]
    .map(([, specifier = ""]) =>
      specifier.startsWith(".")
        ? posix.join(posix.dirname(file), specifier)
        : posix.join(specifier.replace(/^@?\//, "")),
    )
    .filter((target) => !target.startsWith("../"));
}

function layerOf(path: string): string {
  return path.split("/")[0] ?? "";
}

/** Why the file may not import the target, if it may not. */
export function violation(file: string, target: string): string | undefined {
  const from = layerOf(file);
  const to = layerOf(target);
  const isPageShell = from === file;
  if (isPageShell || from === to || to === "shared") return undefined;
  if (to === "foundation" || (from !== "foundation" && !USES[from]?.includes(to))) return `${from} may not use ${to}`;
  return /^[^/]+(\/(index(\.ts)?)?)?$/.test(target) ? undefined : `${to} is used only through its index`;
}

/** The files that the quick page would load from outside `quick` and `shared`, its own entry aside. */
export function strayInQuickPage(importsOfFile: (file: string) => string[]): string[] {
  const entries = importsOfFile(QUICK_PAGE);
  const reached = new Set(entries);
  const isOwn = (file: string) => entries.includes(file) || ["quick", "shared"].includes(layerOf(file));
  for (const file of reached) {
    if (isOwn(file)) for (const target of importsOfFile(file)) reached.add(target);
  }
  return [...reached].filter((file) => !isOwn(file));
}
