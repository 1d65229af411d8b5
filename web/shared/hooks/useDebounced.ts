import { useEffect, useMemo, useState } from "react";
import { useLatest } from "./useLatest";

/** The value, once it has stopped changing for `delayMs`. */
export function useDebounced<Value>(value: Value, delayMs: number): Value {
  const [settled, setSettled] = useState(() => value);
  useEffect(() => {
    const timer = setTimeout(() => setSettled(() => value), delayMs);
    return () => clearTimeout(timer);
  }, [value, delayMs]);
  return settled;
}

interface Debounced<Args extends unknown[]> {
  (...args: Args): void;
  cancel(): void;
  /** Makes the waiting call, if there is one, at once. */
  flush(): void;
}

function debounce<Args extends unknown[]>(callback: (...args: Args) => void, delayMs: number): Debounced<Args> {
  let waiting: { args: Args; timer: ReturnType<typeof setTimeout> } | null = null;
  const cancel = () => {
    clearTimeout(waiting?.timer);
    waiting = null;
  };
  const flush = () => {
    const args = waiting?.args;
    cancel();
    if (args) callback(...args);
  };
  const call = (...args: Args) => {
    cancel();
    waiting = { args, timer: setTimeout(flush, delayMs) };
  };
  return Object.assign(call, { cancel, flush });
}

/**
 * A stable function that calls back `delayMs` after its last call. Unmounting drops a waiting call, or, for one that
 * saves the user's work, flushes it.
 */
export function useDebouncedCallback<Args extends unknown[]>(
  callback: (...args: Args) => void,
  delayMs: number,
  onUnmount: "cancel" | "flush" = "cancel",
): Debounced<Args> {
  const latest = useLatest(callback);
  const debounced = useMemo(() => debounce((...args: Args) => latest.current(...args), delayMs), [delayMs, latest]);
  useEffect(() => debounced[onUnmount], [debounced, onUnmount]);
  return debounced;
}
