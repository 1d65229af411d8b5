import { type ComponentProps, useCallback, useEffect, useRef, useState } from "react";
import { IconChevronLeft, IconChevronRight } from "@/shared/icons";
import { cx } from "./cx";

interface Overflow {
  before: boolean;
  after: boolean;
}

function overflowOf(row: HTMLElement): Overflow {
  return { before: row.scrollLeft > 1, after: row.scrollWidth - row.clientWidth - row.scrollLeft > 1 };
}

/** Beyond the fade under each side's arrow (`--fade-start`, `--fade-end`), so that the chosen item is seen clear of both. */
const CLEAR_OF_ARROW = 40;

/** Brings an item of the row into its view, whole and clear of the arrows, with the least scrolling. */
function bringIntoView(row: HTMLElement, item: Element): void {
  const box = row.getBoundingClientRect();
  const { left, right } = item.getBoundingClientRect();
  const start = left - box.left + row.scrollLeft;
  const end = right - box.left + row.scrollLeft;
  if (start < row.scrollLeft + CLEAR_OF_ARROW) row.scrollLeft = start - CLEAR_OF_ARROW;
  else if (end > row.scrollLeft + row.clientWidth - CLEAR_OF_ARROW)
    row.scrollLeft = end - row.clientWidth + CLEAR_OF_ARROW;
}

export function keepChosenInView(row: HTMLElement): void {
  const chosen = row.querySelector('[aria-selected="true"], [aria-pressed="true"], [aria-current], .on');
  if (chosen) bringIntoView(row, chosen);
}

interface StripProps extends ComponentProps<"div"> {
  /** Changes when another item is chosen, so that it is scrolled into view. */
  chosen?: unknown;
  /** Of the row itself, which scrolls. */
  rowClassName?: string;
}

/**
 * A row of tabs or chips that may be wider than its room: it scrolls, with an arrow at each side that has more, keeps
 * the chosen item in view, and follows the keyboard's focus. Any other props go to the row.
 */
export function Strip({ chosen, className, rowClassName, children, ...row }: StripProps) {
  const ref = useRef<HTMLDivElement>(null);
  const [overflow, setOverflow] = useState<Overflow>({ before: false, after: false });
  const update = useCallback(() => {
    const element = ref.current;
    if (!element) return;
    const next = overflowOf(element);
    setOverflow((now) => (now.before === next.before && now.after === next.after ? now : next));
  }, []);

  useEffect(() => {
    const element = ref.current;
    if (!element) return;
    // Reports at once too. The row narrows with the window, and when a screen puts its buttons beside it.
    const observer = new ResizeObserver(() => {
      keepChosenInView(element);
      update();
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [update]);
  // Its items may change at any render; what it finds is kept only when it differs.
  useEffect(update);
  // biome-ignore lint/correctness/useExhaustiveDependencies: runs when another item is chosen, and only then
  useEffect(() => {
    if (ref.current) keepChosenInView(ref.current);
  }, [chosen]);

  const scroll = (direction: -1 | 1) => {
    const element = ref.current;
    element?.scrollBy({ left: direction * Math.max(80, element.clientWidth * 0.7), behavior: "smooth" });
  };

  return (
    <div className={cx("strip", overflow.before && "more-before", overflow.after && "more-after", className)}>
      {overflow.before && (
        <button type="button" className="strip-arrow before" tabIndex={-1} aria-hidden onClick={() => scroll(-1)}>
          <IconChevronLeft size={14} />
        </button>
      )}
      {/* biome-ignore lint/a11y/noStaticElementInteractions: the wheel scrolls the row sideways; its items are the controls */}
      <div
        ref={ref}
        className={cx("strip-row", rowClassName)}
        onScroll={update}
        onWheel={({ currentTarget, deltaX, deltaY }) => {
          if (Math.abs(deltaY) > Math.abs(deltaX)) currentTarget.scrollBy(deltaY, 0);
        }}
        onFocus={(event) => bringIntoView(event.currentTarget, event.target)}
        {...row}
      >
        {children}
      </div>
      {overflow.after && (
        <button type="button" className="strip-arrow after" tabIndex={-1} aria-hidden onClick={() => scroll(1)}>
          <IconChevronRight size={14} />
        </button>
      )}
    </div>
  );
}
