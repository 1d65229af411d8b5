import { useEffect } from "react";
import { useLatest } from "./useLatest";

/**
 * Runs `request` once `key` has stayed the same for `delayMs`; a null key runs nothing. The signal is aborted by the
 * next key and on unmount, and the reply must then be dropped. A failure is left to the next change.
 */
export function useDebouncedRequest(
  request: (signal: AbortSignal) => Promise<void>,
  delayMs: number,
  key: string | null,
) {
  const latest = useLatest(request);

  useEffect(() => {
    if (key === null) return;
    const controller = new AbortController();
    const timer = setTimeout(() => latest.current(controller.signal).catch(() => {}), delayMs);
    return () => {
      clearTimeout(timer);
      controller.abort();
    };
  }, [key, delayMs, latest]);
}
