import { resolve } from "node:path";
import { defineConfig } from "vitest/config";

export default defineConfig({
  root: resolve(import.meta.dirname, ".."),
  cacheDir: ".cache/vite",
  test: { include: ["{bench,scripts,standin}/**/*.test.ts"], testTimeout: 30_000 },
});
