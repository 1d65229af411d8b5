import { lazyChunk } from "./lazyChunk";

const renderer = lazyChunk(() => import("./rendererChunk"));

/** The parser, the sanitiser and the highlighter stay out of the first paint: the start screen shows no Markdown. */
export const loadedRenderer = renderer.loaded;

/** Never rejects: after a failure the text stays plain, and the next call tries again. */
export const loadRenderer = renderer.load;

/** Grows when the renderer arrives, so that what was shown as plain text is drawn again. */
export const useRendererVersion = renderer.useVersion;
