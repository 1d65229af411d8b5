import { useEffect, useState } from "react";
import { useAction } from "@/shared/hooks";
import { loadMemory, saveMemorySuggest } from "../api";
import { switchTo } from "../switchTo";

export type Memory = ReturnType<typeof useMemory>;

/**
 * Loads when the tab is shown, and again on the next showing while the text is still unknown. Until the service has
 * answered there is no editor: an empty one would offer to save over the stored memory.
 */
export function useMemory(isShown: boolean) {
  const [answered, setAnswered] = useState(false);
  const [text, setText] = useState<string | null>(null);
  const [suggests, setSuggests] = useState<boolean | null>(null);
  const [error, setError] = useState<unknown>(null);

  const [load] = useAction(
    async () => {
      const { memory, memSuggest } = await loadMemory();
      setText(memory ?? null);
      setSuggests(memSuggest !== false);
      setAnswered(true);
      setError(null);
    },
    (failure) => setError(failure),
  );
  const isWanted = isShown && text === null;
  useEffect(() => {
    if (isWanted) void load();
  }, [isWanted, load]);

  return {
    answered,
    text,
    setText,
    suggests,
    switchSuggests: (on: boolean) => switchTo(on, setSuggests, saveMemorySuggest),
    error,
    reload: load,
  };
}
