import { useState } from "react";
import { toast } from "@/shared/events";
import { TextArea } from "@/shared/ui";

export function InstructionField({ saved, onSave }: { saved: string; onSave: (text: string) => Promise<void> }) {
  // Null while there is nothing unsaved: only then does the field follow a reload.
  const [typed, setTyped] = useState<string | null>(null);
  if (typed === saved) setTyped(null);

  return (
    <>
      <h3 className="v-h">Инструкция</h3>
      <TextArea
        rows={6}
        aria-label="Инструкция"
        placeholder="Например: «Ты менеджер нашей студии. Отвечай по прайсу, вежливо, без выдуманных цен»"
        value={typed ?? saved}
        onChange={setTyped}
        onBlur={() => typed !== null && onSave(typed).catch(toast)}
      />
    </>
  );
}
