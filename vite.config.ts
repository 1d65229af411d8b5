import { resolve } from "node:path";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";

const web = resolve(import.meta.dirname, "web");

export default defineConfig({
  root: web,
  cacheDir: resolve(import.meta.dirname, ".cache/vite"),
  plugins: [react()],
  resolve: { alias: { "@": web } },
  build: {
    outDir: resolve(import.meta.dirname, "dist"),
    emptyOutDir: true,
    target: "safari17",
    rolldownOptions: {
      input: {
        main: resolve(web, "index.html"),
        quick: resolve(web, "quick.html"),
      },
    },
  },
  test: {
    environment: "jsdom",
    setupFiles: ["shared/testing/setup.ts"],
    restoreMocks: true,
    unstubGlobals: true,
  },
});
