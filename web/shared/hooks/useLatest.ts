import { useInsertionEffect, useRef } from "react";

/** The value of the last committed render, for code that runs later: timers, listeners, replies. */
export function useLatest<Value>(value: Value): { readonly current: Value } {
  const ref = useRef(value);
  // Runs before every other effect, also those of children.
  useInsertionEffect(() => {
    ref.current = value;
  });
  return ref;
}
