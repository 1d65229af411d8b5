import { useMemo } from "react";
import { Chip } from "@/shared/ui";
import { followUpSuggestions } from "./suggestions";

interface Props {
  /** The answer that they follow. */
  text: string;
  disabled: boolean;
  onAsk: (prompt: string) => void;
}

export function FollowUps({ text, disabled, onAsk }: Props) {
  const suggestions = useMemo(() => followUpSuggestions(text), [text]);
  if (suggestions.length === 0) return null;
  return (
    <nav className="follow-ups hstack wrap" aria-label="Что дальше">
      {suggestions.map(({ label, prompt }) => (
        <Chip key={label} title={prompt} disabled={disabled} onClick={() => onAsk(prompt)}>
          {label}
        </Chip>
      ))}
    </nav>
  );
}
