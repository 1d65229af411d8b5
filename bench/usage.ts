import { setTimeout as sleep } from "node:timers/promises";
import { processTree, readProcFile } from "../tests/journeys/harness/processes.ts";
import type { Program } from "../tests/journeys/harness/session.ts";
import { until } from "../tests/journeys/harness/until.ts";

const sum = (numbers: number[]) => numbers.reduce((a, b) => a + b, 0);

/** PSS of the program and all its processes. */
export function memoryMiB(program: Program): number {
  const kibibytes = processTree(program.pid).map(({ pid }) =>
    Number(readProcFile(pid, "smaps_rollup").match(/^Pss: +(\d+)/m)?.[1] ?? 0),
  );
  return sum(kibibytes) / 1024;
}

/** The share of one core that the program and all its processes take over the next seconds. */
export async function cpuPercent(program: Program, seconds: number): Promise<number> {
  const ticks = () => sum(processTree(program.pid).map(({ cpuTicks }) => cpuTicks));
  const before = ticks();
  await sleep(seconds * 1000);
  return (ticks() - before) / seconds;
}

export async function settle(program: Program): Promise<void> {
  await until("the program to come to rest", async () => (await cpuPercent(program, 1)) < 10);
}
