import type { ComponentProps, ReactNode } from "react";
import { useCopy } from "@/shared/hooks";
import { IconCheck, IconCopy } from "@/shared/icons";
import { cx } from "./cx";
import { Spinner } from "./progress";

type NativeProps = ComponentProps<"button">;

interface ButtonProps extends NativeProps {
  variant?: "primary" | "ghost" | "lime" | "danger-ghost";
  size?: "sm" | "wide";
  icon?: ReactNode;
  /** Disables the button and shows a spinner in the icon's place. */
  busy?: boolean;
}

export function Button({ variant, size, icon, busy, disabled, className, children, ...rest }: ButtonProps) {
  return (
    <button type="button" className={cx("btn", variant, size, className)} disabled={disabled || busy} {...rest}>
      {busy ? <Spinner /> : icon}
      {children}
    </button>
  );
}

interface ToggleProps extends NativeProps {
  /** Given only to a button that stays pressed. */
  on?: boolean;
}

/** `label` is both the tooltip and the name; the child is the icon. The class `danger` reddens it on hover. */
export function IconButton({ label, on, className, ...rest }: ToggleProps & { label: string }) {
  return (
    <button
      type="button"
      className={cx("ico", on && "on", className)}
      title={label}
      aria-label={label}
      aria-pressed={on}
      {...rest}
    />
  );
}

/** A pill: a filter, a suggestion, one of a few options. */
export function Chip({ on, className, ...rest }: ToggleProps) {
  return <button type="button" className={cx("chip", on && "on", className)} aria-pressed={on} {...rest} />;
}

export function CopyButton({ text, children = "Копировать", ...rest }: ButtonProps & { text: string }) {
  const { copied, copy } = useCopy();
  const icon = copied ? <IconCheck size={14} /> : <IconCopy size={14} />;
  return (
    <Button variant="ghost" size="sm" icon={icon} onClick={() => copy(text)} {...rest}>
      {copied ? "Скопировано" : children}
    </Button>
  );
}
