import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";

export default defineConfig({
  root: import.meta.dirname,
  cacheDir: "../../.cache/vite",
  test: {
    testTimeout: 240_000,
    hookTimeout: 90_000,
    expect: { poll: { timeout: 30_000, interval: 50 } },
    // A journey keeps about two cores busy: the application, its web processes and the X server.
    maxWorkers: Math.ceil(availableParallelism() / 2),
  },
});
