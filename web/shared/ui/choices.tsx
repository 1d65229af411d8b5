import {
  type ComponentProps,
  type KeyboardEvent,
  type ReactNode,
  useCallback,
  useLayoutEffect,
  useRef,
  useState,
} from "react";
import { moveFocusByArrow } from "./arrowKeys";
import { cx } from "./cx";
import { Strip } from "./Strip";

interface OneOf<Value, Label> {
  value: Value;
  onChange: (value: Value) => void;
  items: readonly (readonly [value: Value, label: Label])[];
}

interface SegmentExtra {
  title?: string;
  disabled?: boolean;
  /** What the item reads as an option of a list, where its label is not a plain text. */
  text?: string;
}

interface SegmentedProps<Value> extends Omit<OneOf<Value, ReactNode>, "items"> {
  items: readonly (readonly [value: Value, label: ReactNode, extra?: SegmentExtra])[];
  label?: string;
  /** The choice switches what is shown below, and is announced as a tab list. */
  asTabs?: boolean;
  disabled?: boolean;
  className?: string;
  /**
   * Too long for its room, it scrolls with arrows and keeps the chosen item in view. Without it, it becomes a list to
   * choose from. It never takes a second row.
   */
  scrolls?: boolean;
}

/**
 * Whether a row of segments is wider than its room. While a list stands in for it, the row stays beside the list,
 * unseen, so that the two keep the width that the row wants and tell when it fits again.
 */
function useOverflows() {
  const ref = useRef<HTMLDivElement>(null);
  const [overflows, setOverflows] = useState(false);
  const measure = useCallback(() => {
    const box = ref.current;
    const row = box?.querySelector(":scope > .seg") ?? box;
    if (box && row) setOverflows(row.scrollWidth > box.clientWidth + 1);
  }, []);
  // At every render too, before it is painted: its items may change at any render.
  useLayoutEffect(measure);
  useLayoutEffect(() => {
    const box = ref.current;
    if (!box) return;
    const observer = new ResizeObserver(measure);
    observer.observe(box);
    return () => observer.disconnect();
  }, [measure]);
  return { ref, overflows };
}

const optionText = (label: ReactNode, extra: SegmentExtra | undefined, value: unknown) =>
  typeof label === "string" ? label : (extra?.text ?? extra?.title ?? String(value));

export function Segmented<Value extends string | number | boolean | null>(props: SegmentedProps<Value>) {
  const { value, onChange, items, label, asTabs, disabled, className, scrolls } = props;
  const { ref, overflows } = useOverflows();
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
  if (!overflows)
    return (
      <div ref={ref} className={cx("seg", className)} {...group}>
        {buttons}
      </div>
    );
  return (
    // The list comes first: a field's label names the first control within it, and the unseen row holds buttons.
    <div ref={ref} className={cx("seg-listed", className)}>
      <select
        aria-label={label}
        value={items.findIndex(([item]) => item === value)}
        disabled={disabled}
        onChange={(event) => {
          const item = items[Number(event.target.value)];
          if (item) onChange(item[0]);
        }}
      >
        {items.map(([item, text, extra], index) => (
          <option key={String(item)} value={index} disabled={extra?.disabled}>
            {optionText(text, extra, item)}
          </option>
        ))}
      </select>
      <div className="seg" aria-hidden inert>
        {buttons}
      </div>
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
