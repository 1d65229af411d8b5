import { type KeyboardEvent, useEffect, useRef, useState } from "react";
import { TextArea } from "@/shared/ui";

export function Synopsis({ text, onSave }: { text: string; onSave: (text: string) => void }) {
  const [edited, setEdited] = useState<string | null>(null);
  const field = useRef<HTMLTextAreaElement>(null);
  // The engine blurs a field that is being removed, and after Escape that must not save.
  const isAbandoned = useRef(false);

  const isEditing = edited !== null;
  const isPressed = useRef(false);
  useEffect(() => {
    if (!isEditing) return;
    const listeners = new AbortController();
    const options = { capture: true, signal: listeners.signal };
    const press = () => {
      isPressed.current = true;
    };
    const release = () => {
      isPressed.current = false;
      if (document.activeElement !== field.current) setEdited(null);
    };
    window.addEventListener("mousedown", press, options);
    window.addEventListener("mouseup", release, options);
    return () => listeners.abort();
  }, [isEditing]);

  function begin() {
    isPressed.current = false;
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
      ref={field}
      autoFocus
      aria-label="Содержание серии"
      maxLength={600}
      value={edited}
      onChange={setEdited}
      onKeyDown={abandonOnEscape}
      onBlur={() => {
        // Closing moves the rows below, and the button that is being pressed would lose its click.
        if (!isPressed.current) setEdited(null);
        if (!isAbandoned.current && edited.trim() && edited.trim() !== text) onSave(edited);
      }}
    />
  );
}
