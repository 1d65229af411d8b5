import { IconBrain, IconChevronRight } from "@/shared/icons";
import { TypingDots } from "@/shared/ui";

interface ReasoningProps {
  text: string;
  /** The model is still thinking: the answer has no text yet. */
  thinking: boolean;
}

/** Folded, it still shows that the model is at work, since its thoughts grow out of sight. */
export function Reasoning({ text, thinking }: ReasoningProps) {
  return (
    <details className="reason">
      <summary>
        <IconBrain size={14} />
        Ход рассуждений
        <IconChevronRight size={12} />
        {thinking && <TypingDots />}
      </summary>
      <p className="selectable">{text}</p>
    </details>
  );
}
