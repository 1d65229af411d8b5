import { createStore, useExternalStore } from "@/shared/hooks";

/** A module loaded on first use, and a version that grows when it arrives, so that what waited for it draws again. */
export function lazyChunk<Chunk>(importChunk: () => Promise<Chunk>) {
  const version = createStore(0);
  let chunk: Chunk | undefined;
  let loading: Promise<void> | undefined;

  return {
    loaded: (): Chunk | undefined => chunk,
    /** Never rejects: after a failure what needs the chunk stays plain, and the next call tries again. */
    load(): Promise<void> {
      loading ??= importChunk().then(
        (arrived) => {
          chunk = arrived;
          version.set(version.get() + 1);
        },
        () => {
          loading = undefined;
        },
      );
      return loading;
    },
    useVersion: (): number => useExternalStore(version),
  };
}
