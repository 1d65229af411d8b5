import { fakeBridge } from "@/shared/testing";

/** For tests: the folder "/p" with these files. Null is a symbolic link, and an error a file that cannot be read. */
export function fakeDisk(files: Record<string, string | null | Error>) {
  const at = (path: unknown) => files[String(path).slice("/p/".length)];

  function list(folder: string) {
    const below = Object.keys(files)
      .map((path) => `/p/${path}`)
      .filter((path) => path.startsWith(`${folder}/`));
    return [...new Set(below.map((path) => path.slice(folder.length + 1).split("/")[0]))].map((name) => {
      const entry = at(`${folder}/${name}`);
      return { name, isDirectory: entry === undefined, isFile: entry !== undefined && entry !== null };
    });
  }

  return fakeBridge({
    "plugin:path|join": ({ paths }) => (paths as string[]).join("/"),
    "plugin:path|normalize": ({ path }) => path,
    "plugin:fs|read_dir": ({ path }) => list(String(path)),
    "plugin:fs|stat": ({ path }) => ({ size: String(at(path)).length }),
    "plugin:fs|read_file": ({ path }) =>
      at(path) instanceof Error ? at(path) : new TextEncoder().encode(String(at(path))),
  });
}
