import { useEffect, useLayoutEffect, useReducer } from "react";
import { loadModelCatalog } from "@/shared/catalog";
import { useDomEvent, useWindowEvent } from "@/shared/hooks";
import { applyTheme, storedTheme, THEME_KEY } from "@/shared/store";

const applyStoredTheme = () => applyTheme(storedTheme());

function followSystemTheme() {
  const scheme = matchMedia("(prefers-color-scheme: dark)");
  applyStoredTheme();
  scheme.addEventListener("change", applyStoredTheme);
  return () => scheme.removeEventListener("change", applyStoredTheme);
}

/** What every root does once: theme, session and catalogue. `onNoSession` must be stable. */
export function useWindowStart(restored: Promise<boolean>, onNoSession: () => void) {
  useLayoutEffect(followSystemTheme, []);
  // The choice is made in the main window; the chat windows hear of it through the storage they share.
  useDomEvent("storage", ({ key }) => key === THEME_KEY && applyStoredTheme());

  useEffect(() => {
    void restored.then((found) => found || onNoSession());
    void loadModelCatalog();
  }, [restored, onNoSession]);

  // Screens read the catalogue as plain data, so new models need a render from the top.
  const [, render] = useReducer((renders: number) => renders + 1, 0);
  useWindowEvent("catalog-updated", render);
}
