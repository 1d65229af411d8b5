import type { ComponentProps, KeyboardEvent, ReactNode } from "react";
import { moveFocusByArrow } from "./arrowKeys";
import { cx } from "./cx";
import { Strip } from "./Strip";

interface OneOf<Value, Label> {
  value: Value;
  onChange: (value: Value) => void;
  items: readonly (readonly [value: Value, label: Label])[];
}

interface SegmentedProps<Value> extends Omit<OneOf<Value, ReactNode>, "items"> {
  items: readonly (readonly [value: Value, label: ReactNode, extra?: { title?: string; disabled?: boolean }])[];
  label?: string;
  /** The choice switches what is shown below, and is announced as a tab list. */
  asTabs?: boolean;
  disabled?: boolean;
  className?: string;
  /** Too long for its room, it scrolls with arrows and keeps the chosen item in view, rather than take a second row. */
  scrolls?: boolean;
}

export function Segmented<Value extends string | number | boolean | null>(props: SegmentedProps<Value>) {
  const { value, onChange, items, label, asTabs, disabled, className, scrolls } = props;
  const itemRole = (isOn: boolean) =>
    asTabs ? { role: "tab", "aria-selected": isOn } : { role: "radio", "aria-checked": isOn };
  // The group is one stop of Tab, as a group of radio buttons is, and the arrow keys move within it. The stop is the
  // chosen item, or the first that can be chosen when that one cannot.
  const isEnabled = (extra?: { disabled?: boolean }) => !disabled && !extra?.disabled;
  const chosen = items.find(([item, , extra]) => item === value && isEnabled(extra));
  const stop = chosen ?? items.find(([, , extra]) => isEnabled(extra));
  const group = {
    role: asTabs ? "tablist" : "radiogroup",
    "aria-label": label,
    onKeyDown: (event: KeyboardEvent) => moveFocusByArrow(event)?.click(),
  };
  const buttons = items.map(([item, text, extra]) => (
    <button
      key={String(item)}
      type="button"
      {...itemRole(item === value)}
      tabIndex={item === stop?.[0] ? 0 : -1}
      className={cx(item === value && "on")}
      title={extra?.title}
      disabled={disabled || extra?.disabled}
      onClick={() => onChange(item)}
    >
      {text}
    </button>
  ));
  if (scrolls)
    return (
      <Strip className={cx("seg-strip", className)} rowClassName="seg" chosen={value} {...group}>
        {buttons}
      </Strip>
    );
  return (
    <div className={cx("seg", className)} {...group}>
      {buttons}
    </div>
  );
}

type SelectProps<Value> = OneOf<Value, string> & Omit<ComponentProps<"select">, "value" | "onChange">;

/** Hands back the item's own value, so numbers stay numbers. A bare `select`, for option groups, looks the same. */
export function Select<Value extends string | number>({ items, onChange, ...rest }: SelectProps<Value>) {
  const pick = (index: number) => {
    const item = items[index];
    if (item) onChange(item[0]);
  };
  return (
    <select onChange={(event) => pick(event.target.selectedIndex)} {...rest}>
      {items.map(([item, text]) => (
        <option key={item} value={item}>
          {text}
        </option>
      ))}
    </select>
  );
}

interface OnOff {
  checked: boolean;
  onChange: (checked: boolean) => void;
  disabled?: boolean;
  title?: string;
  className?: string;
}

export function Switch({ checked, onChange, label, className, ...rest }: OnOff & { label: string }) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={checked}
      aria-label={label}
      className={cx("switch", checked && "on", className)}
      onClick={() => onChange(!checked)}
      {...rest}
    />
  );
}

export function Checkbox({ checked, onChange, disabled, title, className, children }: OnOff & { children: ReactNode }) {
  return (
    <label className={cx("chk", disabled && "off", className)} title={title}>
      <input
        type="checkbox"
        checked={checked}
        disabled={disabled}
        onChange={(event) => onChange(event.target.checked)}
      />
      <span>{children}</span>
    </label>
  );
}
