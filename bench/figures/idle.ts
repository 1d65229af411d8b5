import { setTimeout as sleep } from "node:timers/promises";
import type { Program } from "../../tests/journeys/harness/session.ts";
import type { Measure } from "../figure.ts";
import { Floor } from "../floor.ts";
import { cacheHistory } from "../history.ts";
import { cpuPercent, memoryMiB } from "../usage.ts";

// The engine goes on collecting the garbage of the launch for a while, which is not idling.
const AFTERMATH_MS = 20_000;
const SECONDS = 15;

// One program at a time: two would share the libraries' pages, and each be charged half.
async function watch(program: Program) {
  await sleep(AFTERMATH_MS);
  const cpu = await cpuPercent(program, SECONDS);
  const memory = memoryMiB(program);
  if (program.status !== undefined) throw new Error(program.stderr);
  await program.kill("SIGTERM");
  return { cpu, memory };
}

export const measure: Measure = async (bench) => {
  const { app, desktop, standin } = bench;
  await cacheHistory(bench);
  const floor = await watch((await Floor.start(desktop, 3)).program);
  // Without automation, as a user runs it.
  const ours = await watch(desktop.session.start(app.executable, [], standin.environment));
  return [
    {
      name: "Idle memory, three windows",
      unit: "MiB",
      value: ours.memory,
      floor: floor.memory,
      goal: { ratio: 1.2 },
    },
    {
      name: "Idle CPU, of one core",
      unit: "%",
      value: ours.cpu,
      floor: floor.cpu,
      goal: { value: 1 },
    },
  ];
};
