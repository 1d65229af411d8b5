import { useEffect, useRef } from "react";
import { useLatest } from "@/shared/hooks";
import { useDebouncedRequest } from "../kit";
import { type Draft, saveDraft } from "./api";
import type { DirectorQuote } from "./types";

const SAVE_DELAY_MS = 400;

/**
 * Saves the draft once per pause, and on leaving the screen; null saves nothing.
 * Gives the way to save a waiting change at once.
 */
export function useDraftSave(draft: Draft | null, onQuote: (quote: DirectorQuote) => void): () => void {
  const content = draft && JSON.stringify(draft);
  const sentContent = useRef<string>(null);

  async function save(): Promise<DirectorQuote | null | undefined> {
    if (!draft) return undefined;
    sentContent.current = content;
    try {
      return await saveDraft(draft);
    } catch {
      // Left to the next change, or to leaving.
      sentContent.current = null;
      return undefined;
    }
  }

  useDebouncedRequest(
    async (signal) => {
      const quote = await save();
      if (quote && !signal.aborted) onQuote(quote);
    },
    SAVE_DELAY_MS,
    content,
  );

  const saveWaiting = useLatest(() => {
    if (content !== sentContent.current) void save();
  });
  useEffect(() => () => saveWaiting.current(), [saveWaiting]);
  return () => saveWaiting.current();
}
