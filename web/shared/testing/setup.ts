import { cleanup, configure } from "@testing-library/react";
import { afterEach, beforeAll, vi } from "vitest";

configure({ asyncUtilTimeout: 10_000 });

// The pages fetch the renderer after their first paint. Tests read what it draws at once, so it is there from the start:
// fetched once the test's own mocks are in place, since it brings modules that they may replace.
beforeAll(async () => {
  if (typeof window !== "undefined") await (await import("@/shared/markdown/renderer")).loadRenderer();
});

// jsdom lays nothing out, so nothing ever changes its size or comes into view.
class IdleObserver {
  observe() {}
  unobserve() {}
  disconnect() {}
}
Object.assign(globalThis, { ResizeObserver: IdleObserver, IntersectionObserver: IdleObserver });

// Nor has it locks. This one never queues, as with `ifAvailable`.
const heldLocks = new Set<string>();
async function request(name: string, _: LockOptions, use: (lock: object | null) => Promise<unknown>) {
  if (heldLocks.has(name)) return use(null);
  heldLocks.add(name);
  return use({ name }).finally(() => heldLocks.delete(name));
}
Object.defineProperty(navigator, "locks", { value: { request }, configurable: true });

// React tells of a missing key, an update outside act() or a field that changes from uncontrolled to controlled here,
// and a screen has no other reason to write to the console in a test. A test that expects a line replaces the method.
const printed: string[] = [];
for (const level of ["error", "warn"] as const) {
  const print = console[level].bind(console);
  console[level] = (...args: unknown[]) => {
    printed.push(`console.${level}: ${args.map(String).join(" ")}`);
    print(...args);
  };
}

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  // A test that asks for the Node environment has none.
  globalThis.localStorage?.clear();
  const lines = printed.splice(0);
  if (lines.length > 0) throw new Error(`The test wrote to the console:\n${lines.join("\n")}`);
});
