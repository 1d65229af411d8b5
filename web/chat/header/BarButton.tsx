import type { ComponentProps } from "react";
import type { Icon } from "@/shared/icons";
import { cx } from "@/shared/ui";

interface Props extends ComponentProps<"button"> {
  icon: Icon;
  label: string;
  on?: boolean;
}

/** A button of the chat's header. Where room is short only its icon stays. */
export function BarButton({ icon: Icon, label, on, ...rest }: Props) {
  return (
    <button type="button" className={cx("bar-btn", on && "on")} aria-label={label} {...rest}>
      <Icon />
      <span className="bar-label">{label}</span>
    </button>
  );
}
