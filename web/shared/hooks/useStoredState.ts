import { useCallback, useRef, useState } from "react";
import { useLatest } from "./useLatest";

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
  const [value, setValue] = useState(() => read(localStorage.getItem(key)));
  const newest = useRef(value);
  const latestWrite = useLatest(write);

  const set = useCallback(
    (next: Value | ((previous: Value) => Value)) => {
      newest.current = next instanceof Function ? next(newest.current) : next;
      setValue(newest.current);
      const text = latestWrite.current(newest.current);
      if (text === null) localStorage.removeItem(key);
      else localStorage.setItem(key, text);
    },
    [key, latestWrite],
  );

  return [value, set];
}
