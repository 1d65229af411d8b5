import { useState } from "react";

/** A form that shows what is saved until the user changes it; from then on no reload touches it. */
export function useDraft<Form extends object>(saved: Form) {
  const [draft, setDraft] = useState<Form | null>(null);
  return {
    form: draft ?? saved,
    dirty: draft !== null,
    change: (changes: Partial<Form>) => setDraft((now) => ({ ...(now ?? saved), ...changes })),
    discard: () => setDraft(null),
    /** Ends the draft that this render showed. What was typed while it was being saved stays. */
    markSaved: () => setDraft((now) => (now === draft ? null : now)),
  };
}
