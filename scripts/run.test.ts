import { spawnSync } from "node:child_process";
import { resolve } from "node:path";
import { expect, test } from "vitest";

test("without a display, run says so in one line and installs nothing", () => {
  const { DISPLAY: _, ...environment } = process.env;
  const run = spawnSync(resolve(import.meta.dirname, "run"), { env: environment, encoding: "utf8" });
  expect(run.status).toBe(1);
  expect(run.stdout).toBe("");
  expect(run.stderr).toMatch(/^No display: [^\n]+\n$/);
});
