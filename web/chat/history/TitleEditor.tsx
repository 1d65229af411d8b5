import { type KeyboardEvent, useRef, useState } from "react";
import { Input, isSubmitKey } from "@/shared/ui";

/** Ends once: with the text, or with null when cancelled. */
export function TitleEditor({ title, onEnd }: { title: string; onEnd: (text: string | null) => void }) {
  const [text, setText] = useState(title);
  // Removing the focused field blurs it, which must not commit what Escape has just cancelled.
  const ended = useRef(false);

  function end(result: string | null) {
    if (!ended.current) onEnd(result);
    ended.current = true;
  }

  function onKeyDown(event: KeyboardEvent) {
    if (event.key !== "Escape" && !isSubmitKey(event)) return;
    event.preventDefault();
    end(event.key === "Escape" ? null : text);
  }

  return (
    <Input
      autoFocus
      className="hist-title"
      aria-label="Название чата"
      value={text}
      onChange={setText}
      onFocus={(event) => event.target.select()}
      onKeyDown={onKeyDown}
      onBlur={() => end(text)}
    />
  );
}
