import { useState } from "react";
import { confirmDialog } from "@/shared/desktop";
import { useAction, useDebounced, useLoad } from "@/shared/hooks";
import { deleteNote, fetchNotes, type Note } from "./api";

const SEARCH_DELAY_MS = 200;

/** The selected note stays even when a search leaves it out of the list. */
export function useNotes(search: string) {
  const [selected, select] = useState<Note | null>(null);
  const asked = useDebounced(search, SEARCH_DELAY_MS).trim();

  async function load(signal: AbortSignal) {
    const found = await fetchNotes(asked, signal);
    if (!signal.aborted) select((now) => now ?? found[0] ?? null);
    return found;
  }
  const loaded = useLoad(load, asked, { keepPrevious: true });

  const [remove] = useAction(async ({ id }: Note) => {
    if (!(await confirmDialog("Удалить заметку?"))) return;
    await deleteNote(id);
    loaded.update((all) => all.filter((note) => note.id !== id));
    select((now) => (now?.id === id ? null : now));
  });

  return { loaded, selected, select, remove };
}
