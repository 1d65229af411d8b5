import { useCallback, useLayoutEffect, useRef, useState } from "react";
import { errorText } from "@/shared/errors";
import { fetchLibraryPage, type LibraryItem, type LibraryPage } from "./api";
import type { LibraryTab } from "./tabs";

interface Pages {
  /** Null until the first page has come or failed. */
  items: LibraryItem[] | null;
  next: LibraryPage["next"];
  loading: boolean;
  error: string | null;
}

const STARTING: Pages = { items: null, next: null, loading: true, error: null };

/** The pages of a tab loaded so far. Only the latest load counts, so a slow reply never shows under another tab. */
export function useLibraryPages(tab: LibraryTab) {
  const [pages, setPages] = useState(STARTING);
  const lastLoad = useRef(0);

  const load = useCallback(
    async (before: LibraryPage["next"]) => {
      const thisLoad = ++lastLoad.current;
      const settle = (change: (shown: LibraryItem[]) => Partial<Pages>) => {
        if (thisLoad === lastLoad.current) setPages((now) => ({ ...now, ...change(now.items ?? []), loading: false }));
      };
      setPages((now) => (before ? { ...now, loading: true, error: null } : STARTING));
      try {
        const { items, next } = await fetchLibraryPage(tab, before);
        settle((shown) => ({ items: [...shown, ...items], next }));
      } catch (error) {
        settle((shown) => ({ items: shown, error: errorText(error) || "Не удалось загрузить" }));
      }
    },
    [tab],
  );

  // Before the paint, so that no frame shows one tab's items under another.
  useLayoutEffect(() => void load(null), [load]);

  return {
    ...pages,
    refresh: () => load(null),
    /** Also repeats a load that failed: the cursor moves only on success. */
    loadNext: () => load(pages.next),
  };
}
