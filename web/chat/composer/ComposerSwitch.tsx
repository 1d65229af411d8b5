import type { Icon } from "@/shared/icons";
import { Chip } from "@/shared/ui";

interface Props {
  icon: Icon;
  label: string;
  title: string;
  on: boolean;
  disabled?: boolean;
  onChange: (on: boolean) => void;
}

export function ComposerSwitch({ icon: Icon, label, onChange, ...rest }: Props) {
  return (
    <Chip className="c-switch" aria-label={label} onClick={() => onChange(!rest.on)} {...rest}>
      <Icon size={14} />
      <span>{label}</span>
    </Chip>
  );
}
