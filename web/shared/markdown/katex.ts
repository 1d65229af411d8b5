import { lazyChunk } from "./lazyChunk";

const katex = lazyChunk(() => import("./katexChunk"));

export const loadedKatex = katex.loaded;

/** Never rejects: after a failure formulas stay plain text, and the next call tries again. */
export const loadKatex = katex.load;

/** Grows when KaTeX arrives, so that formulas shown as text are drawn again. */
export const useKatexVersion = katex.useVersion;
