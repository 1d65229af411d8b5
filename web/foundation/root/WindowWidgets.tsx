import { FallbackMenu, WindowCaptions } from "@/shared/ui";

/** What floats over every window, whatever it shows. */
export function WindowWidgets() {
  return (
    <>
      <FallbackMenu />
      <WindowCaptions />
    </>
  );
}
