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

/**
 * Inter comes with the pages. Found among the system's fonts, every size and weight is a query to fontconfig of a few
 * milliseconds, and the first screen asks a dozen of them before it is laid out; a face of the page's own is matched by
 * the engine alone. Both shells declare the faces, and preload those of the first screen, so that its layout waits for
 * none. The files and their license lie in `shared/styles/fonts`.
 */
const FACES = [
  { file: "Inter-Regular", weight: 400, preload: true },
  { file: "Inter-Italic", weight: 400, style: "italic" },
  { file: "Inter-Medium", weight: 500, preload: true },
  { file: "Inter-SemiBold", weight: 600, preload: true },
  { file: "Inter-Bold", weight: 700, preload: true },
  { file: "Inter-Black", weight: 900 },
];
const fontUrl = (file: string) => `./shared/styles/fonts/${file}.otf`;
const fontTags = [
  ...FACES.filter((face) => face.preload).map(
    ({ file }) => `<link rel="preload" href="${fontUrl(file)}" as="font" type="font/otf" crossorigin />`,
  ),
  "<style>",
  ...FACES.map(
    ({ file, weight, style = "normal" }) =>
      `@font-face { font-family: Inter; font-style: ${style}; font-weight: ${weight}; font-display: block; ` +
      `src: url("${fontUrl(file)}") format("opentype"); }`,
  ),
  "</style>",
];
const uiFont: Plugin = {
  name: "ui-font",
  transformIndexHtml: {
    order: "pre",
    handler: (html) => html.replace("  </head>", `${fontTags.map((tag) => `    ${tag}\n`).join("")}  </head>`),
  },
};

export default defineConfig({
  root: web,
  cacheDir: resolve(import.meta.dirname, ".cache/vite"),
  plugins: [react(), woff2Only, uiFont],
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
