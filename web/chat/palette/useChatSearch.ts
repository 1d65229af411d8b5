import { useDebounced, useLoad } from "@/shared/hooks";
import type { FoundChat } from "@/shared/service";
import { searchChats } from "@/shared/store";

const MIN_LENGTH = 2;
const DELAY_MS = 200;

/**
 * The newest search that has replied, even while a later one is still on its way. Nothing while the query is too short,
 * or until the first reply after that.
 */
export function useChatSearch(query: string): FoundChat[] | undefined {
  const text = query.trim().length >= MIN_LENGTH ? query.trim() : "";
  const asked = useDebounced(text, text ? DELAY_MS : 0);
  const { data } = useLoad(async () => (asked ? searchChats(asked) : undefined), asked, {
    keepPrevious: true,
    overlap: true,
  });
  return text ? data : undefined;
}
