import { useLayoutEffect } from "react";
import { loadRenderer } from "@/shared/markdown";

/**
 * Notes when the screens beside it were first painted. `scripts/bench` takes that as the end of the launch. Then the
 * Markdown renderer, which the first paint goes without, is fetched before a chat asks for it.
 */
export function ShownMark() {
  // Asked for as the screens enter the page, the frame is the one that paints them, and the timer runs once it has.
  // The effects that run after a commit may come a frame later, so a mark set from them would be a frame late.
  useLayoutEffect(() => {
    requestAnimationFrame(() =>
      setTimeout(() => {
        performance.mark("workspace-shown");
        void loadRenderer();
      }),
    );
  }, []);
  return null;
}
