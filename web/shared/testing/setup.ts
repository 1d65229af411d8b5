import { cleanup } from "@testing-library/react";
import { afterEach, vi } from "vitest";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  // A test that asks for the Node environment has none.
  globalThis.localStorage?.clear();
});
