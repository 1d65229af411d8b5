import { useEffect, useState } from "react";
import { useAction } from "@/shared/hooks";
import { loadMemory, saveMemorySuggest } from "../api";
import { switchTo } from "../switchTo";

export type Memory = ReturnType<typeof useMemory>;

/**
 * Loads when the tab is shown. After a failure the text stays null until the tab is shown again: an empty editor would
 * offer to save over the stored memory.
 */
export function useMemory(isShown: boolean) {
  const [text, setText] = useState<string | null>(null);
  const [suggests, setSuggests] = useState<boolean | null>(null);

  const [load] = useAction(async () => {
    const { memory, memSuggest } = await loadMemory();
    setText(memory ?? null);
    setSuggests(memSuggest !== false);
  });
  const isWanted = isShown && text === null;
  useEffect(() => {
    if (isWanted) void load();
  }, [isWanted, load]);

  return { text, setText, suggests, switchSuggests: (on: boolean) => switchTo(on, setSuggests, saveMemorySuggest) };
}
