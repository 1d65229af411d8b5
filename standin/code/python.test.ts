import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { expect, test } from "vitest";
import checked from "../../web/code/run/pythonRuntime.json" with { type: "json" };

test("the Python runtime served here is the build whose files the page checks", () => {
  const folder = dirname(fileURLToPath(import.meta.resolve("pyodide")));
  const digest = (name: string) =>
    createHash("sha256")
      .update(readFileSync(join(folder, name)))
      .digest("hex");
  expect(Object.keys(checked)).toEqual(
    expect.arrayContaining([
      "pyodide.js",
      "pyodide.asm.js",
      "pyodide.asm.wasm",
      "python_stdlib.zip",
      "pyodide-lock.json",
    ]),
  );
  expect(Object.fromEntries(Object.keys(checked).map((name) => [name, digest(name)]))).toEqual(checked);
});
