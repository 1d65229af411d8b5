import { useContext, useMemo } from "react";
import { Chip } from "@/shared/ui";
import { followUpSuggestions } from "./suggestions";
import { CardsContext } from "./useResults";

interface Props {
  /** The answer that they follow. */
  text: string;
  disabled: boolean;
  onAsk: (prompt: string) => void;
}

export function FollowUps({ text, disabled, onAsk }: Props) {
  const suggestions = useMemo(() => followUpSuggestions(text), [text]);
  const host = useContext(CardsContext);
  if (suggestions.length === 0) return null;

  function ask(prompt: string) {
    host?.followLatest();
    onAsk(prompt);
  }

  return (
    <nav className="follow-ups hstack wrap" aria-label="Что дальше">
      {suggestions.map(({ label, prompt }) => (
        <Chip key={label} title={prompt} disabled={disabled} onClick={() => ask(prompt)}>
          {label}
        </Chip>
      ))}
    </nav>
  );
}
