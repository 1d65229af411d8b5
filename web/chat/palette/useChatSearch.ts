import { useDebounced, useLoad } from "@/shared/hooks";
import type { FoundChat } from "@/shared/service";
import { searchChats } from "@/shared/store";

const MIN_LENGTH = 2;
const DELAY_MS = 200;

export interface ChatSearch {
  /**
   * The newest search that has replied, even while a later one is still on its way. Nothing while the query is too
   * short, until the first reply after that, or when the search failed.
   */
  found: FoundChat[] | undefined;
  /** Why the search failed, else null. */
  error: unknown;
  retry: () => Promise<void>;
}

export function useChatSearch(query: string): ChatSearch {
  const text = query.trim().length >= MIN_LENGTH ? query.trim() : "";
  const asked = useDebounced(text, text ? DELAY_MS : 0);
  const { data, error, reload } = useLoad(async (signal) => (asked ? searchChats(asked, signal) : undefined), asked, {
    keepPrevious: true,
    overlap: true,
  });
  const failed = Boolean(text) && Boolean(error);
  return { found: text && !failed ? data : undefined, error: failed ? error : null, retry: reload };
}
