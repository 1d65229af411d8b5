import { type KeyboardEvent, useRef, useState } from "react";
import { TextArea } from "@/shared/ui";

export function Synopsis({ text, onSave }: { text: string; onSave: (text: string) => void }) {
  const [edited, setEdited] = useState<string | null>(null);
  // The engine blurs a field that is being removed, and after Escape that must not save.
  const isAbandoned = useRef(false);

  function begin() {
    isAbandoned.current = false;
    setEdited(text);
  }

  if (edited === null) {
    return (
      <button type="button" className="ser-synopsis" title="Нажмите, чтобы изменить" onClick={begin}>
        {text}
      </button>
    );
  }

  function abandonOnEscape(event: KeyboardEvent) {
    if (event.key !== "Escape") return;
    event.preventDefault();
    isAbandoned.current = true;
    setEdited(null);
  }

  return (
    <TextArea
      autoFocus
      aria-label="Содержание серии"
      maxLength={600}
      value={edited}
      onChange={setEdited}
      onKeyDown={abandonOnEscape}
      onBlur={() => {
        setEdited(null);
        if (!isAbandoned.current && edited.trim() && edited.trim() !== text) onSave(edited);
      }}
    />
  );
}
