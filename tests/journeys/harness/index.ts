import { mkdirSync, rmSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { test as base, type TestContext } from "vitest";
import { App } from "./app.ts";
import { Desktop } from "./desktop.ts";
import type { Page } from "./page.ts";
import { inProject } from "./project.ts";
import { isSanitized, sanitizerReports } from "./sanitizers.ts";
import { Standin } from "./standin.ts";
import { unexpectedWarnings } from "./warnings.ts";

export { Key } from "selenium-webdriver";
export { expect } from "vitest";
export type { Locator } from "./locator.ts";
export { photograph } from "./photograph.ts";
export { until } from "./until.ts";
export type { App, Desktop, Page, Standin };

interface Fixtures {
  desktop: Desktop;
  standin: Standin;
  /** Not launched yet. */
  app: App;
  /** The main page of an application that was launched signed in. */
  page: Page;
}

function evidenceFolder({ file, name }: TestContext["task"]): string {
  return inProject("build/journeys", basename(file.name, ".test.ts"), name.replace(/[^\p{L}\d]+/gu, "-").slice(0, 60));
}

async function keepEvidence(folder: string, { desktop, standin, app }: Omit<Fixtures, "page">): Promise<void> {
  mkdirSync(folder, { recursive: true });
  const requests = standin
    .received()
    .map(({ method, path, status, json }) => `${method} ${path} ${status} ${JSON.stringify(json) ?? ""}`);
  writeFileSync(join(folder, "application.log"), app.log);
  writeFileSync(join(folder, "service.log"), [...requests, ...standin.log, ...standin.failures].join("\n"));
  await desktop.screenshot(join(folder, "screen.png"));
  console.error(`The screen and the logs are in ${folder}\n${app.log.slice(-2000)}`);
}

/** A journey: it gets a desktop, a stand-in and a profile of its own. */
export const test = base.extend<Fixtures>({
  // biome-ignore lint/correctness/noEmptyPattern: Vitest reads a fixture's dependencies from this pattern.
  desktop: async ({}, use) => {
    const desktop = await Desktop.open();
    await use(desktop);
    await desktop.session.close();
  },
  standin: async ({ desktop }, use) => {
    const standin = await Standin.start(desktop.path("../standin"));
    await use(standin);
    await standin.close();
    if (standin.failures.length > 0) throw new Error(`The stand-in failed:\n${standin.failures.join("\n")}`);
  },
  app: async ({ desktop, standin, task }, use) => {
    const folder = evidenceFolder(task);
    rmSync(folder, { recursive: true, force: true });
    const app = new App(desktop, standin);
    await use(app);
    // Leaks are told when the process exits by itself.
    if (isSanitized && app.isRunning) await app.process.kill("SIGTERM");
    const reports = sanitizerReports(app.log);
    // A warning is a fault that no journey may let slip by unnoticed, even one that reached its end.
    const warnings = unexpectedWarnings(app.log, app.foreseenWarnings);
    const hasFailed = task.result?.state === "fail";
    if (hasFailed || reports.length > 0 || warnings.length > 0) await keepEvidence(folder, { desktop, standin, app });
    if (reports.length > 0) throw new Error(`The sanitizers reported:\n${reports.join("\n")}`);
    if (!hasFailed && warnings.length > 0) throw new Error(`The application warned:\n${warnings.join("\n")}`);
  },
  page: async ({ app }, use) => {
    app.signIn();
    await use(await app.launch());
  },
});
