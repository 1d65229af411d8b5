import { useState } from "react";
import { useEscape } from "@/shared/hooks";

/**
 * In a window too narrow for the chat beside the preview, the chat lies over the preview. It opens at first only for
 * a site that has nothing to show yet, when its chat has loaded; after that as the user asks.
 */
export function useChatOver(over: boolean, hasPages: boolean, loading: boolean) {
  const [chosen, choose] = useState<boolean | null>(null);
  const [atStart, setAtStart] = useState<boolean | null>(null);
  if (atStart === null && !loading) setAtStart(!hasPages);
  const isOpen = over && (chosen ?? atStart ?? false);
  useEscape(() => choose(false), isOpen);
  return { isOpen, toggle: () => choose(!isOpen), close: () => choose(false) };
}
