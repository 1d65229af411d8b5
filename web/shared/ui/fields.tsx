import { type ComponentProps, type ReactNode, useImperativeHandle, useRef } from "react";
import { useAutoGrow } from "@/shared/hooks";
import { IconSearch } from "@/shared/icons";
import { cx } from "./cx";

interface FieldProps {
  label: ReactNode;
  hint?: ReactNode;
  /** Takes the hint's place and reddens the input. */
  error?: string | null;
  /** For several controls or for buttons (chips, segments), which a click on a label must not press. */
  group?: boolean;
  className?: string;
  children: ReactNode;
}

/** A label above one control. */
export function Field({ label, hint, error, group, className, children }: FieldProps) {
  const Box = group ? "div" : "label";
  const groupProps = group && { role: "group", "aria-label": typeof label === "string" ? label : undefined };
  return (
    <Box className={cx("field", error && "invalid", className)} {...groupProps}>
      <span className="field-label">{label}</span>
      {children}
      {(error || hint) && <small className={error ? "err" : "muted"}>{error || hint}</small>}
    </Box>
  );
}

/** The element's own props, but `onChange` gets the text. */
type TextProps<Tag extends "input" | "textarea"> = Omit<ComponentProps<Tag>, "value" | "onChange"> & {
  value: string;
  onChange: (text: string) => void;
};

export function Input({ onChange, className, ...rest }: TextProps<"input">) {
  return <input className={cx("input", className)} onChange={(event) => onChange(event.target.value)} {...rest} />;
}

export function SearchField({ className, ...rest }: TextProps<"input"> & { placeholder: string }) {
  return (
    <div className={cx("search-field", className)}>
      <IconSearch size={14} />
      <Input role="searchbox" aria-label={rest.placeholder} spellCheck={false} {...rest} />
    </div>
  );
}

/** Starts `rows` high and grows with its text up to `maxHeight`. */
export function TextArea({
  onChange,
  className,
  ref,
  maxHeight = 320,
  ...rest
}: TextProps<"textarea"> & { maxHeight?: number }) {
  const own = useRef<HTMLTextAreaElement>(null);
  useImperativeHandle<HTMLTextAreaElement | null, HTMLTextAreaElement | null>(ref, () => own.current, []);
  useAutoGrow(own, rest.value, maxHeight);
  return (
    <textarea
      ref={own}
      rows={3}
      className={cx("input", className)}
      onChange={(event) => onChange(event.target.value)}
      {...rest}
    />
  );
}
