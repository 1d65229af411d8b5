import { createStore, useExternalStore } from "@/shared/hooks";

type Renderer = typeof import("./rendererChunk");

const version = createStore(0);
let renderer: Renderer | undefined;
let loading: Promise<void> | undefined;

/** The parser, the sanitiser and the highlighter stay out of the first paint: the start screen shows no Markdown. */
export function loadedRenderer(): Renderer | undefined {
  return renderer;
}

/** Never rejects: after a failure the text stays plain, and the next call tries again. */
export function loadRenderer(): Promise<void> {
  loading ??= import("./rendererChunk").then(
    (chunk) => {
      renderer = chunk;
      version.set(version.get() + 1);
    },
    () => {
      loading = undefined;
    },
  );
  return loading;
}

/** Grows when the renderer arrives, so that what was shown as plain text is drawn again. */
export function useRendererVersion(): number {
  return useExternalStore(version);
}
