import { isApp } from "@/shared/env";

/** Runs a native call whose failure is of no use to the caller. Does nothing in a browser. */
export async function bestEffort(call: () => Promise<unknown>): Promise<void> {
  if (isApp) await call().catch(() => {});
}
