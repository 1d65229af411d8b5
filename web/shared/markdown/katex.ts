import { createStore, useExternalStore } from "@/shared/hooks";

type Katex = typeof import("./katexChunk");

const version = createStore(0);
let katex: Katex | undefined;
let loading: Promise<void> | undefined;

export function loadedKatex(): Katex | undefined {
  return katex;
}

/** Never rejects: after a failure formulas stay plain text, and the next call tries again. */
export function loadKatex(): Promise<void> {
  loading ??= import("./katexChunk").then(
    (chunk) => {
      katex = chunk;
      version.set(version.get() + 1);
    },
    () => {
      loading = undefined;
    },
  );
  return loading;
}

/** Grows when KaTeX arrives, so that formulas shown as text are drawn again. */
export function useKatexVersion(): number {
  return useExternalStore(version);
}
