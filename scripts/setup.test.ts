import { spawnSync } from "node:child_process";
import { resolve } from "node:path";
import { expect, test } from "vitest";

// Every test run begins with set-up, so here everything is in place: a package that is listed under a name that dpkg
// never records as installed, or a stamp that does not match, would make each run install again.
test("set-up where everything is in place does nothing and says nothing", () => {
  const setup = spawnSync(resolve(import.meta.dirname, "setup"), {
    encoding: "utf8",
    stdio: ["ignore", "pipe", "pipe"],
  });
  expect({ status: setup.status, stdout: setup.stdout, stderr: setup.stderr }).toEqual({
    status: 0,
    stdout: "",
    stderr: "",
  });
});
