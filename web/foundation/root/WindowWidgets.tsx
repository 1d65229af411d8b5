import { FallbackMenu, OfflineBanner, Toast, WindowCaptions } from "@/shared/ui";

/** What floats over every window, whatever it shows. */
export function WindowWidgets() {
  return (
    <>
      <OfflineBanner />
      <Toast />
      <FallbackMenu />
      <WindowCaptions />
    </>
  );
}
