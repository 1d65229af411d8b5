import { useEffect } from "react";
import { useLatest } from "./useLatest";

/**
 * Runs `poll` every `intervalMs`, first after one interval; null pauses. Rounds never overlap, and a failed one is
 * left to the next. The signal is aborted on pause, on unmount and when `key` (what is being watched) changes.
 */
export function usePolling(poll: (signal: AbortSignal) => unknown, intervalMs: number | null, key: unknown = null) {
  const latest = useLatest(poll);

  // biome-ignore lint/correctness/useExhaustiveDependencies: a new key is what restarts the timer
  useEffect(() => {
    if (intervalMs === null) return;
    const controller = new AbortController();
    let running = false;
    const timer = setInterval(async () => {
      if (running) return;
      running = true;
      try {
        await latest.current(controller.signal);
      } catch {
        // The next round asks again.
      }
      running = false;
    }, intervalMs);
    return () => {
      clearInterval(timer);
      controller.abort();
    };
  }, [intervalMs, key, latest]);
}
