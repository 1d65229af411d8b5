import { cleanup } from "@testing-library/react";
import { afterEach, vi } from "vitest";

// jsdom lays nothing out, so nothing ever changes its size or comes into view.
class IdleObserver {
  observe() {}
  unobserve() {}
  disconnect() {}
}
Object.assign(globalThis, { ResizeObserver: IdleObserver, IntersectionObserver: IdleObserver });

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  // A test that asks for the Node environment has none.
  globalThis.localStorage?.clear();
});
