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

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  // A test that asks for the Node environment has none.
  globalThis.localStorage?.clear();
});
