import { execFile } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, renameSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { afterAll, beforeAll, onTestFailed, onTestFinished } from "vitest";
import config from "#config/app.json" with { type: "json" };
import { certificate } from "../../standin/core/certificate.ts";
import { isListening } from "../journeys/harness/driver.ts";
import { type Desktop, expect, test as journey, until } from "../journeys/harness/index.ts";
import { runningProcesses } from "../journeys/harness/processes.ts";
import { inProject } from "../journeys/harness/project.ts";
import type { Program } from "../journeys/harness/session.ts";
import { Standin } from "../journeys/harness/standin.ts";
import { embeddedArchives } from "./embedded.ts";

const folder = mkdtempSync(join(tmpdir(), "qorn-release."));
const run = (command: string, ...args: string[]) =>
  promisify(execFile)(command, args, { cwd: folder, maxBuffer: 64 << 20 });
const installed = join(folder, "Мои программы");
const executable = join(installed, config.package);
const archive = join(folder, "package", `${config.package}-${config.version}-linux-x86_64.tar.gz`);
let warnings = "";

/** What only a development build, the stand-in or the test tools would bring. */
const TRACES =
  /QORN_[A-Z_]+|set_automation_allowed|allow_tls_certificate_for_host|automation-started|WebDriver|webdriver|\b[Ss]tand-?ins?\b|isStandin|:\*\/pyodide\/|127\.0\.0\.1|BEGIN CERTIFICATE|PRIVATE KEY/g;

/** Starts the unpacked program on the desktop, and prints what it said if the test fails. */
function start(desktop: Desktop, env: Record<string, string> = {}): Program {
  const program = desktop.session.start(executable, [], env);
  onTestFailed(() => console.error(`${executable} printed:\n${program.stdout}${program.stderr}[${program.status}]`));
  return program;
}

/** The names of a process's children, as the kernel gives them: cut to 15 characters. */
const childrenOf = (pid: number | undefined) =>
  runningProcesses()
    .filter(({ parent }) => parent === pid)
    .map(({ name }) => name);

/** The text of a PEM file without its frame, as it would stand in a program that carried it. */
const pemBody = (path: string) => readFileSync(path, "utf8").split("\n").slice(1, 3).join("");

// The stage runs these tests where the service's hosts lead to the loopback and the stand-in's certificate is trusted,
// so the stand-in takes the service's standard port, as a real service would.
const test = journey.extend<{ standin: Standin }>({
  standin: async ({ desktop }, use) => {
    const standin = await Standin.start(desktop.path("../standin"), 443);
    await use(standin);
    await standin.close();
  },
});

beforeAll(async () => {
  await run("minisign", "-G", "-W", "-s", "release.key", "-p", "release.pub");
  warnings = (await run(inProject("scripts/package"), "release.key", "package")).stderr;
  await run("tar", "--extract", "--file", archive);
  renameSync(join(folder, config.package), installed);
});

afterAll(() => rmSync(folder, { recursive: true }));

test("the archive is signed with the given key, and settings that no user could take are pointed out", async () => {
  const signature = Buffer.from(readFileSync(`${archive}.sig`, "utf8"), "base64");
  expect(signature).toEqual(readFileSync(`${archive}.minisig`));
  await run("minisign", "-V", "-p", "release.pub", "-m", archive);
  expect(warnings).toContain("this build will refuse what it signs");
  const isLocal = Object.values(config.service).some((host) => host === "localhost" || host.endsWith(".localhost"));
  expect(warnings.includes("the service's hosts in config/app.json lead to the machine itself")).toBe(isLocal);
});

test("the package holds the program, its entry and icons, and nothing of a development build", () => {
  expect(readdirSync(installed, { recursive: true }).sort()).toEqual([
    `${config.identifier}.desktop`,
    "icons",
    "icons/128x128.png",
    "icons/128x128@2x.png",
    "icons/32x32.png",
    "icons/icon.svg",
    config.package,
  ]);
  const program = readFileSync(executable, "latin1");
  expect(program.match(TRACES)).toBeNull();
  // The pages and the settings are packed inside it, so they are looked at unpacked.
  const embedded = embeddedArchives(readFileSync(executable));
  expect(embedded.map((files) => files.has("index.html") || files.has("config/app.json"))).toEqual([true, true]);
  const traces = embedded.flatMap((files) =>
    [...files].flatMap(([name, bytes]) =>
      (bytes.toString("latin1").match(TRACES) ?? []).map((found) => `${name}: ${found}`),
    ),
  );
  expect(traces).toEqual([]);
  const { cert, key } = certificate();
  for (const secret of [pemBody(cert), pemBody(key)]) expect(program.includes(secret)).toBe(false);
});

test("the environment cannot make it trust another key", async ({ desktop }) => {
  const QORN_UPDATE_KEY = readFileSync(join(folder, "release.pub"), "base64");
  const signature = readFileSync(`${archive}.sig`, "utf8");
  const installer = desktop.session.start(executable, ["--install-update", signature], { QORN_UPDATE_KEY });
  installer.endInput(readFileSync(archive));

  expect(await installer.exited()).toBe(1);
  await expect.poll(() => installer.stdout).toContain("different key");
});

test("started from its folder, it reaches the service it was built for and signs in by keyboard", async ({
  app,
  desktop,
  standin,
}) => {
  const program = start(desktop);
  await (await desktop.window(config.name)).focus();
  // Only an installed copy asks for updates.
  await standin.waitFor(`GET /api/app/desktop/linux/x86_64/${config.version}`);

  await desktop.keyboard.type("olga@example.com");
  await desktop.keyboard.press("Return");
  await standin.waitFor("POST /api/auth/code");
  const code = await until("the e-mailed code", () => standin.log.findLast((line) => line.startsWith("E-mail code")));
  await desktop.keyboard.type(code.slice(-6));
  await desktop.keyboard.press("Return");

  const me = await standin.waitFor("GET /api/me");
  const token = readFileSync(app.dataPath("session"), "utf8");
  expect(me.headers.authorization).toBe(`Bearer ${token}`);
  expect(me.status, program.stderr).toBe(200);
  // It is in the desktop's menu, and the desktop's opener hands it its links.
  const entry = readFileSync(desktop.path(".local/share/applications", `${config.identifier}.desktop`), "utf8");
  expect(entry).toContain(`Exec="${executable}" %u`);
  const scheme = `x-scheme-handler/${config["deep-link"].desktop.schemes[0]}`;
  expect(await desktop.session.run("gio", "mime", scheme)).toContain(`: ${config.identifier}.desktop\n`);
  expect(await program.kill("SIGTERM")).toBe(0);
});

test("neither a development build's variables nor the engine's for debugging change anything", async ({
  app,
  desktop,
  standin,
}) => {
  const development = await Standin.start(desktop.path("../development"));
  onTestFinished(() => development.close());
  const { token } = app.signIn();
  const inspector = "127.0.0.9:9221";
  const program = start(desktop, {
    ...development.environment,
    QORN_AUTOMATION: "1",
    QORN_REFUSE_CHILD_VIEWS: "1",
    WEBKIT_INSPECTOR_SERVER: inspector,
    WEBKIT_INSPECTOR_HTTP_SERVER: "127.0.0.9:9222",
    WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS: "1",
  });

  const me = await standin.waitFor("GET /api/me");
  expect(me.headers.authorization).toBe(`Bearer ${token}`);
  await standin.waitFor(`GET /api/app/desktop/linux/x86_64/${config.version}`);
  expect(development.received()).toEqual([]);
  for (const address of [inspector, "127.0.0.9:9222"]) {
    const [host = "", port] = address.split(":");
    await expect(isListening(host, Number(port))).rejects.toThrow("ECONNREFUSED");
  }
  // The pages still run in the sandbox, which starts them.
  const children = childrenOf(program.pid);
  expect(children).toContain("bwrap");
  expect(children.filter((name) => name.startsWith("WebKitWeb"))).toEqual([]);
  expect(await program.kill("SIGTERM")).toBe(0);
});
