import { readdirSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { App } from "../tests/journeys/harness/app.ts";
import { Desktop } from "../tests/journeys/harness/desktop.ts";
import { runningProcesses } from "../tests/journeys/harness/processes.ts";
import { Standin } from "../tests/journeys/harness/standin.ts";
import type { Figure, Measure } from "./figure.ts";
import { describe, HEADING, isMet } from "./report.ts";

async function onOwnDesktop(measure: Measure): Promise<Figure[]> {
  const desktop = await Desktop.open();
  const standin = await Standin.start(desktop.path("../standin"));
  try {
    const app = new App(desktop, standin);
    app.signIn();
    return await measure({ desktop, standin, app });
  } finally {
    await desktop.session.close();
    await standin.close();
  }
}

// Memory is counted as PSS, which splits each shared page among all the processes that map it: a copy of the engine that
// is left running, from an interrupted run say, would lower every memory figure and slow the others. One that is still
// ending, such as the last run's, is given a few seconds.
async function refuseOtherEngines(): Promise<void> {
  for (let waitedMs = 0; ; waitedMs += 200) {
    const engine = runningProcesses().find(({ name }) => name.startsWith("WebKit"));
    if (!engine) return;
    if (waitedMs >= 10_000)
      throw new Error(`Another copy of the engine is running (${engine.name}, pid ${engine.pid}): end it first`);
    await sleep(200);
  }
}
await refuseOtherEngines();

const folder = join(import.meta.dirname, "figures");
const filters = process.argv.slice(2);
const modules = readdirSync(folder).filter(
  (name) => filters.length === 0 || filters.some((part) => name.includes(part)),
);
if (modules.length === 0) throw new Error(`No such figure in ${folder}`);

console.log(HEADING);
for (const name of modules) {
  const { measure }: { measure: Measure } = await import(join(folder, name));
  for (const figure of await onOwnDesktop(measure)) {
    console.log(describe(figure));
    if (!isMet(figure)) process.exitCode = 1;
  }
}
