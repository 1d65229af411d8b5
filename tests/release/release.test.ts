import { execFile } from "node:child_process";
import { mkdtempSync, readFileSync, renameSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { afterAll, beforeAll } from "vitest";
import config from "#config/app.json" with { type: "json" };
import { isListening } from "../journeys/harness/driver.ts";
import { expect, test, until } from "../journeys/harness/index.ts";
import { inProject } from "../journeys/harness/project.ts";

const folder = mkdtempSync(join(tmpdir(), "qorn-release."));
const run = (command: string, ...args: string[]) => promisify(execFile)(command, args, { cwd: folder });
const executable = join(folder, "Мои программы", config.package);
const archive = join(folder, "package", `${config.package}-${config.version}-linux-x86_64.tar.gz`);
let warnings = "";

beforeAll(async () => {
  await run("minisign", "-G", "-W", "-s", "release.key", "-p", "release.pub");
  warnings = (await run(inProject("scripts/package"), "release.key", "package")).stderr;
  await run("tar", "--extract", "--file", archive);
  renameSync(join(folder, config.package), join(folder, "Мои программы"));
});

afterAll(() => rmSync(folder, { recursive: true }));

test("the archive is signed with the given key, and a key that the build does not trust is pointed out", async () => {
  const signature = Buffer.from(readFileSync(`${archive}.sig`, "utf8"), "base64");
  expect(signature).toEqual(readFileSync(`${archive}.minisig`));
  await run("minisign", "-V", "-p", "release.pub", "-m", archive);
  expect(warnings).toContain("this build will refuse what it signs");
});

test("the executable holds nothing of a development build", () => {
  const traces = /QORN_[A-Z_]+|set_automation_allowed|allow_tls_certificate_for_host|:\*\/pyodide\//g;
  expect(readFileSync(executable, "latin1").match(traces)).toBeNull();
});

test("the environment cannot make it trust another key", async ({ desktop }) => {
  const QORN_UPDATE_KEY = readFileSync(join(folder, "release.pub"), "base64");
  const signature = readFileSync(`${archive}.sig`, "utf8");
  const installer = desktop.session.start(executable, ["--install-update", signature], { QORN_UPDATE_KEY });
  installer.endInput(readFileSync(archive));

  expect(await installer.exited()).toBe(1);
  await expect.poll(() => installer.stdout).toContain("different key");
});

test("it starts from any folder, and ignores the stand-in and the driver", async ({ app, desktop, standin }) => {
  const program = desktop.session.start(executable, [], app.env);
  await desktop.window(config.name);
  // The page asks for this check, so it has loaded; and only an installed copy gets as far as the request.
  const check = await until("the update check", () => program.stderr.match(/update check failed: .*\n/)?.[0]);

  expect(check).toContain(`error sending request for url (https://${config.service.appHost}/api/`);
  expect(standin.received()).toEqual([]);
  const [host = "", port] = app.env.WEBKIT_INSPECTOR_SERVER?.split(":") ?? [];
  await expect(isListening(host, Number(port))).rejects.toThrow("ECONNREFUSED");
  expect(await program.kill("SIGTERM")).toBe(0);
});
