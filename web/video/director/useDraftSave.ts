import { useEffect, useRef } from "react";
import { useDebouncedRequest, useLatest } from "@/shared/hooks";
import { type Draft, saveDraft } from "./api";
import type { DirectorQuote } from "./types";

const SAVE_DELAY_MS = 400;

/**
 * Saves the draft once per pause after a change, and on leaving the screen; null saves nothing.
 * Gives the way to save a waiting change at once.
 */
export function useDraftSave(draft: Draft | null, onQuote: (quote: DirectorQuote) => void): () => void {
  const content = draft && JSON.stringify(draft);
  const sentContent = useRef<string>(null);
  // A draft as the service gave it is saved already.
  const shownId = useRef<string>(null);
  if (draft && draft.id !== shownId.current) {
    shownId.current = draft.id;
    sentContent.current = content;
  }

  async function save(): Promise<DirectorQuote | null | undefined> {
    if (!draft || content === sentContent.current) return undefined;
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

  const saveWaiting = useLatest(() => void save());
  useEffect(() => () => saveWaiting.current(), [saveWaiting]);
  return () => saveWaiting.current();
}
