import { useState } from "react";
import { friendlyError } from "@/shared/errors";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { createAssistant, fetchAssistant, needsSignIn, updateAssistant } from "../api";
import type { Assistant, AssistantForm } from "../types";
import { filledStarters, formOf, savedText } from "./form";

/** The typed `form` and the service's `saved` record are kept apart, so that no reply overwrites typing. */
export function useEditor(initial?: Assistant) {
  const [form, setForm] = useState(() => formOf(initial));
  const [saved, setSaved] = useState(initial);
  const [outcome, setOutcome] = useState<{ text: string; failed?: boolean } | null>(null);

  const change = (fields: Partial<AssistantForm>) => setForm((now) => ({ ...now, ...fields }));
  const refresh = (id: string) => fetchAssistant(id).then(setSaved, toast);

  const [save, saving] = useAction(
    async () => {
      setOutcome(null);
      const values = { ...form, starters: filledStarters(form) };
      if (saved) {
        const { status, statusText, flags } = await updateAssistant(saved.id, values);
        setSaved((now) => now && { ...now, status, statusText, flags });
        setOutcome({ text: savedText({ status }, values.visibility) });
      } else {
        const { id } = await createAssistant(values);
        setSaved({ ...values, id });
        toast("Ассистент создан - теперь можно добавить файлы в базу знаний");
        await refresh(id);
      }
    },
    (error) => {
      const text = needsSignIn(error) ? "Создавать ассистентов можно после входа по почте" : friendlyError(error);
      setOutcome({ text, failed: true });
    },
  );

  return { form, change, saved, refresh, save, saving, outcome };
}
