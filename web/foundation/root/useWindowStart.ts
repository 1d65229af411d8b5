import { useEffect, useLayoutEffect, useReducer } from "react";
import { loadModelCatalog } from "@/shared/catalog";
import { useWindowEvent } from "@/shared/hooks";
import { applyTheme, storedTheme } from "@/shared/store";
import { restoreSession } from "./session";

function followTheme() {
  const apply = () => applyTheme(storedTheme());
  const scheme = matchMedia("(prefers-color-scheme: dark)");
  apply();
  scheme.addEventListener("change", apply);
  return () => scheme.removeEventListener("change", apply);
}

/** What every root does once: theme, session and catalogue. `onNoSession` must be stable. */
export function useWindowStart(onNoSession: () => void) {
  useLayoutEffect(followTheme, []);

  useEffect(() => {
    void restoreSession().then((restored) => restored || onNoSession());
    void loadModelCatalog();
  }, [onNoSession]);

  // Screens read the catalogue as plain data, so new models need a render from the top.
  const [, render] = useReducer((renders: number) => renders + 1, 0);
  useWindowEvent("catalog-updated", render);
}
