import { resolve } from "node:path";

export function inProject(...path: string[]): string {
  return resolve(import.meta.dirname, "../../..", ...path);
}
