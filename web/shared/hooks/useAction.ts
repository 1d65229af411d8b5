import { useCallback, useRef, useState } from "react";
import { isAbortError } from "@/shared/errors";
import { toast } from "@/shared/events";
import { useLatest } from "./useLatest";

/**
 * What a button does: `const [save, saving] = useAction(async () => …)`. A call while one runs is ignored. A failure
 * goes to `onError`, by default a toast; a cancellation goes nowhere. Both give undefined.
 */
export function useAction<Args extends unknown[], Result>(
  action: (...args: Args) => Promise<Result>,
  onError: (error: unknown) => void = toast,
): [run: (...args: Args) => Promise<Result | undefined>, busy: boolean] {
  const latest = useLatest({ action, onError });
  const [busy, setBusy] = useState(false);
  // Two clicks can come before the render that disables the button.
  const running = useRef(false);

  const run = useCallback(
    async (...args: Args) => {
      if (running.current) return undefined;
      running.current = true;
      setBusy(true);
      try {
        return await latest.current.action(...args);
      } catch (error) {
        if (!isAbortError(error)) latest.current.onError(error);
        return undefined;
      } finally {
        running.current = false;
        setBusy(false);
      }
    },
    [latest],
  );

  return [run, busy];
}
