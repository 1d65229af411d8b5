import { cx } from "@/shared/ui";
import "./loading.css";

/** Stands where a grid of cards is about to appear. The class sizes the grid and its cards. */
export function PlaceholderCards({ count, className }: { count: number; className: string }) {
  const positions = Array.from({ length: count }, (_, position) => position);
  return (
    <div className={cx("card-grid", className)} aria-busy>
      {positions.map((position) => (
        <div key={position} className="st-placeholder" />
      ))}
    </div>
  );
}
