import { useSyncExternalStore } from "react";

function subscribe(onChange: () => void): () => void {
  window.addEventListener("resize", onChange);
  return () => window.removeEventListener("resize", onChange);
}

const widthNow = () => window.innerWidth;

/** The window's inner width, following every resize. */
export const useWindowWidth = (): number => useSyncExternalStore(subscribe, widthNow);
