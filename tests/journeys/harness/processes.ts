import { readdirSync, readFileSync } from "node:fs";

export interface ProcessInfo {
  pid: number;
  parent: number;
  /** The kernel keeps the first 15 letters. */
  name: string;
  /** In user and kernel mode, in hundredths of a second. */
  cpuTicks: number;
}

/** Empty once the process has gone. */
export function readProcFile(pid: number, file: string): string {
  try {
    return readFileSync(`/proc/${pid}/${file}`, "utf8");
  } catch {
    return "";
  }
}

function describe(pid: number): ProcessInfo[] {
  const [, name, rest] = readProcFile(pid, "stat").match(/\((.*)\) (.*)/) ?? [];
  if (!name || !rest) return [];
  const [, parent = 0, ...others] = rest.split(" ").map(Number);
  const [user = 0, kernel = 0] = others.slice(9);
  return [{ pid, parent, name, cpuTicks: user + kernel }];
}

/** Every process of the machine that is still there. */
export function runningProcesses(): ProcessInfo[] {
  return readdirSync("/proc").map(Number).filter(Boolean).flatMap(describe);
}

/** A process and all that it has started, at any depth. */
export function processTree(root: number | undefined): ProcessInfo[] {
  const all = runningProcesses();
  const tree = all.filter(({ pid }) => pid === root);
  for (const { pid } of tree) tree.push(...all.filter(({ parent }) => parent === pid));
  return tree;
}
