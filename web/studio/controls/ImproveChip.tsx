import { useAction } from "@/shared/hooks";
import { IconSparkle } from "@/shared/icons";
import { Chip } from "@/shared/ui";
import type { StudioState } from "../session/useStudio";

interface ImproveChipProps {
  st: StudioState;
  task: "image" | "video";
  prompt: string;
  onImproved: (prompt: string) => void;
}

export function ImproveChip({ st, task, prompt, onImproved }: ImproveChipProps) {
  const [improve, isImproving] = useAction(async () => {
    const improved = await st.assist(task, prompt);
    if (improved) onImproved(improved);
  });
  return (
    <Chip disabled={isImproving || st.busy} onClick={improve}>
      <IconSparkle size={13} />
      {isImproving ? "Улучшаю…" : "Улучшить промпт"}
    </Chip>
  );
}
