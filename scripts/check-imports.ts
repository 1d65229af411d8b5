import { globSync, readFileSync } from "node:fs";
import { posix, resolve } from "node:path";
import { importsOf, QUICK_PAGE, strayInQuickPage, violation } from "./import-rules.ts";

const web = resolve(import.meta.dirname, "../web");
const imports = new Map(
  globSync("**/*.{ts,tsx,css,html}", { cwd: web }).map((file) => [
    file,
    importsOf(file, readFileSync(resolve(web, file), "utf8")),
  ]),
);

function filesImportedBy(file: string): string[] {
  return (imports.get(file) ?? []).flatMap(
    (target) =>
      ["", ".ts", ".tsx", "/index.ts"]
        .map((ending) => posix.normalize(target + ending))
        .find((path) => imports.has(path)) ?? [],
  );
}

const problems = [
  ...[...imports].flatMap(([file, targets]) =>
    targets.flatMap((target) => {
      const reason = violation(file, target);
      return reason ? `web/${file} imports ${target}: ${reason}` : [];
    }),
  ),
  ...strayInQuickPage(filesImportedBy).map(
    (file) => `web/${QUICK_PAGE} reaches ${file}: only quick and shared are its own`,
  ),
];

for (const problem of problems) console.error(problem);
process.exitCode = problems.length > 0 ? 1 : 0;
