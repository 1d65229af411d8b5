import { useRef, useState } from "react";
import { friendlyError } from "@/shared/errors";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { createAssistant, fetchAssistant, needsSignIn, updateAssistant } from "../api";
import type { Assistant, AssistantForm, Moderation } from "../types";
import { filledStarters, formOf, savedText } from "./form";

/** The typed `form` and the service's `saved` record are kept apart, so that no reply overwrites typing. */
export function useEditor(initial?: Assistant) {
  const [form, setForm] = useState(() => formOf(initial));
  const [saved, setSaved] = useState(initial);
  const [outcome, setOutcome] = useState<{ text: string; failed?: boolean } | null>(null);

  const change = (fields: Partial<AssistantForm>) => setForm((now) => ({ ...now, ...fields }));
  const takeModeration = ({ status, statusText, flags }: Moderation) =>
    setSaved((now) => now && { ...now, status, statusText, flags });

  // Two files deleted in a row ask twice, and the replies may cross each other or a save.
  const lastAsked = useRef(0);
  function reloadFiles(id: string): Promise<void> {
    const request = ++lastAsked.current;
    return fetchAssistant(id).then(({ files }) => {
      if (request === lastAsked.current) setSaved((now) => now && { ...now, files });
    }, toast);
  }

  const [save, saving] = useAction(
    async () => {
      setOutcome(null);
      const values = { ...form, starters: filledStarters(form) };
      if (saved) {
        const moderation = await updateAssistant(saved.id, values);
        takeModeration(moderation);
        setOutcome({ text: savedText(moderation, values.visibility) });
      } else {
        const { id } = await createAssistant(values);
        setSaved({ ...values, id });
        toast("Ассистент создан - теперь можно добавить файлы в базу знаний");
        await fetchAssistant(id).then(takeModeration, toast);
      }
    },
    (error) => {
      const text = needsSignIn(error) ? "Создавать ассистентов можно после входа по почте" : friendlyError(error);
      setOutcome({ text, failed: true });
    },
  );

  return { form, change, saved, reloadFiles, save, saving, outcome };
}
