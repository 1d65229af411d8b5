import { useEffect } from "react";

/** Notes when the screens beside it were first painted. `scripts/bench` takes that as the end of the launch. */
export function ShownMark() {
  useEffect(() => {
    requestAnimationFrame(() => setTimeout(() => performance.mark("workspace-shown")));
  }, []);
  return null;
}
