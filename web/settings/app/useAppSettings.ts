import { useEffect, useState } from "react";
import { appVersion, autostartControl } from "@/shared/desktop";
import { useLoad, useStoredState } from "@/shared/hooks";
import { applyTheme, storedTheme, THEME_KEY, type Theme } from "@/shared/store";
import { switchTo } from "../switchTo";

export type AppSettings = ReturnType<typeof useAppSettings>;

/** Read when the dialog opens, so that the tab shows them at once. What cannot be read stays empty or off. */
export function useAppSettings() {
  const [theme, storeTheme] = useStoredState(THEME_KEY, storedTheme);
  const { data: version = "" } = useLoad(appVersion);
  const [startsAtLogin, setStartsAtLogin] = useState(false);
  useEffect(() => {
    autostartControl()
      .get()
      .then(setStartsAtLogin, () => {});
  }, []);

  return {
    theme,
    version,
    startsAtLogin,
    chooseTheme(chosen: Theme) {
      storeTheme(chosen);
      applyTheme(chosen);
    },
    switchStartAtLogin: (on: boolean) => switchTo(on, setStartsAtLogin, autostartControl().set),
  };
}
