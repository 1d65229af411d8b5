import "@/shared/testing/inApp";
import { expect, test } from "vitest";
import { fakeDisk } from "./fakeDisk";
import { readProjectFolder } from "./readProjectFolder";
import { sanitizeRelativePath } from "./sanitizeRelativePath";
import { writeProjectFiles } from "./writeProjectFiles";

const filesNamed = (...names: string[]) => Object.fromEntries(names.map((name) => [name, "x"]));

test("a folder is read depth first, without what is built, locked, huge, linked or unreadable", async () => {
  fakeDisk({
    ...filesNamed("Zed.js", "b.js", "a/z.py", "Build/x.c", "build/x.c", "Dockerfile", ".gitignore", "logo.png"),
    ...filesNamed("package-lock.json", "app.min.js"),
    "full.txt": "x".repeat(200_000),
    "huge.txt": "x".repeat(200_001),
    "link.js": null,
    "secret.js": new Error("Permission denied"),
  });
  expect([...(await readProjectFolder("/p")).keys()].join(" ")).toBe(
    ".gitignore a/z.py b.js Build/x.c Dockerfile full.txt Zed.js",
  );
});

test("no more than 300 files are read", async () => {
  fakeDisk(filesNamed("b.js", ...Array.from({ length: 301 }, (_, index) => `a/${100 + index}.js`)));
  const paths = [...(await readProjectFolder("/p")).keys()];
  expect([paths.length, paths.at(-1)]).toEqual([300, "a/399.js"]);
});

test("a path is cut into segments, or refused", () => {
  for (const path of ["a/./b.js", "a\\b.js", "a//b.js"]) expect(sanitizeRelativePath(path)).toEqual(["a", "b.js"]);
  for (const path of ["", ".", "/etc/x", "\\x", "../x.js", "a/../x", "c:/x", "a./x", "x ", "x\0", "a|b"]) {
    expect(sanitizeRelativePath(path), path).toBeNull();
  }
  expect([sanitizeRelativePath("Con.txt", true), sanitizeRelativePath("con.txt", false)]).toEqual([null, ["con.txt"]]);
});

test("nothing is written outside the folder or through a link, nor reported as written", async () => {
  const disk = fakeDisk({ "a/out": null, "link.js": null });
  const texts = filesNamed("../x.js", "/src/app.js", "a/out/x.js", "link.js", "a/new/out.js", "a/./new/out.js");
  expect([...(await writeProjectFiles("/p", new Map(Object.entries(texts)))).keys()]).toEqual(["a/new/out.js"]);
  expect(disk.calls("plugin:fs|write_file").map(({ path }) => path)).toEqual(["/p/a/new/out.js"]);
});
