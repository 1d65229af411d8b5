import { Switch } from "@/shared/ui";
import type { AgentFiles } from "./api";
import "./economy.css";

interface Props {
  files: AgentFiles | null;
  economy: boolean;
  onChange: (economy: boolean) => void;
}

export function AgentEconomyHint({ files, economy, onChange }: Props) {
  if (!files?.count) return null;
  return (
    <div className="agent-economy">
      <p>{files.text}</p>
      {/* biome-ignore lint/a11y/noLabelWithoutControl: the switch is a button, which a label can hold */}
      <label className="hstack">
        <Switch label={files.toggle} checked={economy} onChange={onChange} />
        <span aria-hidden>{files.toggle}</span>
      </label>
      <small className="muted">{files.note}</small>
    </div>
  );
}
