import { useCallback, useRef, useState } from "react";
import { useLatest } from "./useLatest";

export function recall(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function remember(key: string, text: string | null): void {
  try {
    if (text === null) localStorage.removeItem(key);
    else localStorage.setItem(key, text);
  } catch {
    // With a full or forbidden storage the value lasts only as long as its screen.
  }
}

/**
 * State kept in local storage under a fixed key. `read` makes a value of whatever is there (null when nothing is);
 * `write` makes the text to store, or null to remove it.
 *
 *     const [wide, setWide] = useStoredState("wide", (text) => text === "1", (on) => (on ? "1" : "0"));
 */
export function useStoredState<Value>(
  key: string,
  read: (stored: string | null) => Value,
  write: (value: Value) => string | null = String,
): [Value, (next: Value | ((previous: Value) => Value)) => void] {
  const [value, setValue] = useState(() => read(recall(key)));
  const newest = useRef(value);
  const latestWrite = useLatest(write);

  const set = useCallback(
    (next: Value | ((previous: Value) => Value)) => {
      newest.current = next instanceof Function ? next(newest.current) : next;
      setValue(newest.current);
      remember(key, latestWrite.current(newest.current));
    },
    [key, latestWrite],
  );

  return [value, set];
}
