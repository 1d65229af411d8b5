import { useEffect } from "react";
import { loadRenderer } from "@/shared/markdown";

/**
 * Notes when the screens beside it were first painted. `scripts/bench` takes that as the end of the launch. Then the
 * Markdown renderer, which the first paint goes without, is fetched before a chat asks for it.
 */
export function ShownMark() {
  useEffect(() => {
    requestAnimationFrame(() =>
      setTimeout(() => {
        performance.mark("workspace-shown");
        void loadRenderer();
      }),
    );
  }, []);
  return null;
}
