import { resolve } from "node:path";
import react from "@vitejs/plugin-react";
import { defineConfig, type Plugin } from "vitest/config";

const web = resolve(import.meta.dirname, "web");

const SHARED = /\/(web\/shared|node_modules)\/|\/web\/quick\/.*\.css$/;
/** The Markdown renderer is fetched after the first paint, in a chunk of its own. */
const MARKDOWN = /\/(web\/shared\/markdown|node_modules\/(marked|dompurify|highlight\.js))\//;

/** KaTeX lists each font in three formats. Every engine we run on reads the first, so the others are not shipped. */
const woff2Only: Plugin = {
  name: "woff2-only",
  enforce: "pre",
  transform: {
    filter: { id: /katex\.min\.css$/ },
    handler: (css) => css.replace(/,url\([^)]+\.(?:woff|ttf)\) format\("\w+"\)/g, ""),
  },
};

export default defineConfig({
  root: web,
  cacheDir: resolve(import.meta.dirname, ".cache/vite"),
  plugins: [react(), woff2Only],
  resolve: { alias: { "@": web } },
  build: {
    outDir: resolve(import.meta.dirname, "dist"),
    emptyOutDir: true,
    target: "safari17",
    modulePreload: {
      polyfill: false,
      // A dynamic import fetches its chunk and what that imports, from our own scheme, at once. Preloaded beside it, a
      // file races the import, and the engine, which then fetches it twice, warns of a preload left unused.
      resolveDependencies: (_chunk, dependencies, { hostType }) => (hostType === "js" ? [] : dependencies),
    },
    rolldownOptions: {
      input: { main: resolve(web, "index.html"), quick: resolve(web, "quick.html") },
      output: {
        codeSplitting: {
          // One module and one sheet for all that the pages share at start. What is imported on first use stays out.
          groups: [
            { name: "shared", test: (id) => SHARED.test(id) && !MARKDOWN.test(id), tags: ["$initial"] },
            { name: "parsers", test: /\/node_modules\/@lezer\// },
          ],
        },
      },
    },
  },
  test: {
    // A test that loads a screen on first use also waits for it to be compiled.
    testTimeout: 30_000,
    environment: "jsdom",
    setupFiles: ["shared/testing/setup.ts"],
    restoreMocks: true,
    unstubGlobals: true,
  },
});
