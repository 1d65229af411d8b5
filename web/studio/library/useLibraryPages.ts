import { useCallback, useLayoutEffect, useRef, useState } from "react";
import { useWindowEvent } from "@/shared/hooks";
import { fetchLibraryPage, type LibraryItem, type LibraryPage } from "./api";
import type { LibraryTab } from "./tabs";

interface Pages {
  /** Null until the tab's first page has come. */
  items: LibraryItem[] | null;
  next: LibraryPage["next"];
  loading: boolean;
  /** What the last load threw, else null. The items shown stay. */
  error: unknown;
  /** The cursor of the load that failed: null for the first page. */
  failedAt: LibraryPage["next"];
}

const STARTING: Pages = { items: null, next: null, loading: true, error: null, failedAt: null };

/**
 * The pages of a tab loaded so far. Only the latest load counts, so a slow reply never shows under another tab; and
 * what is shown stays until a reply takes its place, so a refresh that fails keeps it.
 */
export function useLibraryPages(tab: LibraryTab) {
  const [pages, setPages] = useState(STARTING);
  const lastLoad = useRef(0);

  const load = useCallback(
    async (before: LibraryPage["next"], isNewTab = false) => {
      const thisLoad = ++lastLoad.current;
      setPages((now) => (isNewTab ? STARTING : { ...now, loading: true }));
      try {
        const { items, next } = await fetchLibraryPage(tab, before);
        if (thisLoad !== lastLoad.current) return;
        setPages((now) => ({
          items: before ? [...(now.items ?? []), ...items] : items,
          next,
          loading: false,
          error: null,
          failedAt: null,
        }));
      } catch (error) {
        if (thisLoad === lastLoad.current) setPages((now) => ({ ...now, loading: false, error, failedAt: before }));
      }
    },
    [tab],
  );

  // Before the paint, so that no frame shows one tab's items under another.
  useLayoutEffect(() => void load(null, true), [load]);
  // What failed for want of the service is asked for again as soon as a request reaches it.
  useWindowEvent("net-state", (online) => {
    if (online && pages.error !== null) void load(pages.failedAt);
  });

  return {
    ...pages,
    refresh: () => load(null),
    /** The cursor moves only on success. */
    loadNext: () => load(pages.next),
    /** Asks again for the page that failed. */
    retry: () => load(pages.failedAt),
  };
}
